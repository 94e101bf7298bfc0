/*
 * Shows alerts that explain medals by picture, name and rule. Each entry point picks the score
 * table, the progress table or both, and explain() turns every entry into a row, in table order.
 */
#include "ui/MedalAlerts.h"

#include "ui/KWAlertView.h"

namespace {

// The pointers refer to string literals, so a medal owns nothing and copying the lists stays
// cheap.
struct Medal {
    const char* imageName;
    const char* name;
    const char* rule;
};

const QList<Medal> scoreMedals = {
    {"shen_big_icon", "学神", "年级排名前5%"},
    {"ba_big_icon", "学霸", "年级排名5%～15%"},
    {"you_big_icon", "优秀", "年级排名15%～30%"},
    {"liang_big_icon", "良好", "年级排名30%～50%"},
};

const QList<Medal> progressMedals = {
    {"gold_icon", "金牌", "班级排名进步15名及以上"},
    {"silver_icon", "银牌", "班级排名进步10～14名"},
    {"copper_icon", "铜牌", "班级排名进步5～9名"},
};

void explain(const QString& title, const QList<Medal>& medals)
{
    LayoutItems rows;
    for (const Medal& medal : medals) {
        rows.push_back(row({.spacing = 10}, {withSize(imageView(medal.imageName), 34, 34),
                                             label(theme::title, 15, medal.name), label(theme::body, 14, medal.rule)}));
    }
    auto* alert = new KWAlertView(1, true);
    alert->titleLabel->setText(title);
    alert->confirmButton->setTitle("我知道了");
    alert->setBody(column({.margins = {6, 0, 0, 0}, .spacing = 10}, rows));
    alert->show();
}

} // namespace

void KWUtility::showMedalExplainAlert()
{
    // The joined list is a temporary that lives until explain() returns. Score medals come first.
    explain("勋章说明", scoreMedals + progressMedals);
}

void KWUtility::showTitleMedalExplainAlert()
{
    explain("成绩勋章", scoreMedals);
}

void KWUtility::showBadgeMedalExplainAlert()
{
    explain("进步勋章", progressMedals);
}
