/*
 * Shows a teacher's header and three facts, first blank and then filled from the service.
 * getRemoteData() runs on load and again from the retry, and a reply with a teacher updates the
 * header and the rows together. showRows() builds the rows for both states, with an empty optional
 * for figures that are not known yet.
 */
#include "me/view/KWTeacherInfoViewController.h"

#include "me/view/KWTeacherHeaderView.h"
#include "platform/Lifetime.h"
#include "score/model/KWTeacherService.h"
#include "ui/EmptyView.h"
#include "ui/KWTableView.h"
#include "ui/KWToast.h"
#include "ui/RichLabel.h"

namespace {

// One row of the table: the title on the left and the value on the right, which may hold an icon.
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
        // The value has a fixed width of 150 and is aligned right, so the values of all rows end
        // on the same edge.
        row(this, {.margins = {14, 0, 14, 0}}, {leftLabel, stretch(), withWidth(rightLabel, 150)});
    }
};

/// Blank until the teacher's figures have come: none is known to be 0 before then.
RichText counted(const Image& icon, std::optional<qint64> count)
{
    // A known 0 is shown as the icon with "0"; only a missing count gives a blank value.
    return count ? RichText().picture(icon, 8).text(QString::number(*count)) : RichText();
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
    // Below the rows, after a load that failed: why the teacher's figures are missing, with a retry.
    constexpr int failureHeight = 180;
    auto* failedView = new EmptyView(EmptyView::Content{});
    KW_NAME_VIEWS(failedView);
    failedView->setFixedHeight(failureHeight);
    tableView->setTableFooterView(failedView);
    fill(contentView, tableView);
    // The titles are there from the start, so a slow or failed load still shows the list with
    // blank values.
    showRows(std::nullopt);
}

void KWTeacherInfoViewController::viewDidLoad()
{
    getRemoteData();
}

void KWTeacherInfoViewController::getRemoteData()
{
    beginLoading();
    const auto arrived = [this](const QList<KWTeacherInfo>& teachers) {
        endLoading();
        // A reply without a teacher ends the loading and keeps the header and rows as they were.
        if (teachers.isEmpty())
            return;
        headerView->setTeacher(teachers.first());
        showRows(teachers.first());
    };
    const auto failed = [this](const KWNetWorkError& error) {
        // The retry goes through getRemoteData() again, so it also starts the loading state anew.
        // It is guarded separately, because it can be pressed long after this callback has run.
        failLoadingView(error.localizedDescription(), whileAlive(this, [this] { getRemoteData(); }));
        KWToast::showInfo(error.localizedDescription());
    };
    // The request can outlast the screen, and both callbacks use its views, hence the guards.
    KWTeacherService::getTeacherInfoWithTeacherId(teacherId, whileAlive(this, arrived), whileAlive(this, failed));
}

void KWTeacherInfoViewController::showRows(const std::optional<KWTeacherInfo>& teacherInfo)
{
    // Picks a figure by pointer to member and passes the missing teacher on as a missing count, so
    // each row need not test for it.
    const auto count = [&](qint64 KWTeacherInfo::*figure) {
        return teacherInfo ? std::optional((*teacherInfo).*figure) : std::nullopt;
    };
    const QList<Fact> facts{
        {"联系电话", RichText().text(teacherInfo ? teacherInfo->phone : QString())},
        {"获得感谢", counted("score_query_detail_thank_icon", count(&KWTeacherInfo::thankCount))},
        {"获得鲜花", counted("score_query_detail_flower_icon", count(&KWTeacherInfo::flowerCount))},
    };
    tableView->setSections({rowsOf(facts, [](const Fact& fact) { return new KWTeacherInfoCell(fact); })});
}
