#include "me/view/KWTeacherInfoViewController.h"

#include "me/view/KWTeacherHeaderView.h"
#include "platform/Lifetime.h"
#include "score/model/KWTeacherService.h"
#include "ui/KWTableView.h"
#include "ui/KWToast.h"
#include "ui/RichLabel.h"

namespace {

struct Fact {
    QString name;
    RichText value;
};

class KWTeacherInfoCell : public KWTableViewCell {
public:
    explicit KWTeacherInfoCell(const Fact& fact)
    {
        Label* leftLabel = label(theme::title, 16, fact.name);
        auto* rightLabel = new RichLabel({.color = theme::detail, .size = 15, .alignment = Qt::AlignRight}, fact.value);
        KW_NAME_VIEWS(leftLabel, rightLabel);
        row(this, {.margins = {14, 0, 14, 0}}, {leftLabel, stretch(), withWidth(rightLabel, 150)});
    }
};

RichText counted(const Image& icon, qint64 count)
{
    return RichText().picture(icon, 8).text(QString::number(count));
}

} // namespace

KWTeacherInfoViewController::KWTeacherInfoViewController(const QString& teacherId)
    : KWViewController("老师信息")
    , teacherId(teacherId)
    , headerView(new KWTeacherHeaderView)
    , tableView(new KWTableView(KWTableView::Style::Grouped))
{
    KW_NAME_VIEWS(headerView, tableView);
    tableView->setRowHeight(57);
    tableView->setSeparatorInsets(0);
    tableView->setTableHeaderView(headerView);
    fill(contentView, tableView);
    showRows({});
}

void KWTeacherInfoViewController::viewDidLoad()
{
    const auto arrived = [this](const QList<KWTeacherInfo>& teachers) {
        if (teachers.isEmpty())
            return;
        headerView->setTeacher(teachers.first());
        showRows(teachers.first());
    };
    const auto failed = [](const KWNetWorkError& error) { KWToast::showInfo(error.localizedDescription()); };
    KWTeacherService::getTeacherInfoWithTeacherId(teacherId, whileAlive(this, arrived), whileAlive(this, failed));
}

void KWTeacherInfoViewController::showRows(const KWTeacherInfo& teacherInfo)
{
    const QList<Fact> facts{
        {"联系电话", RichText().text(teacherInfo.phone)},
        {"获得感谢", counted("score_query_detail_thank_icon", teacherInfo.thankCount)},
        {"获得鲜花", counted("score_query_detail_flower_icon", teacherInfo.flowerCount)},
    };
    tableView->setSections({rowsOf(facts, [](const Fact& fact) { return new KWTeacherInfoCell(fact); })});
}
