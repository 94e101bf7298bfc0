/*
 * Shows a header with the number of points above a table with one row for each point, giving its
 * name, its chance and its worth. Everything is built in the constructor from the list passed in,
 * so the screen does not change afterwards.
 */
#include "report/view/KWWeakKnowledgeViewController.h"

#include "platform/Format.h"
#include "score/model/ScoreFigures.h"
#include "ui/KWTableView.h"

namespace {

constexpr int figureWidth = 64;
constexpr int columnSpacing = 25;

class KWWeakKnowledgeCell : public KWTableViewCell {
public:
    explicit KWWeakKnowledgeCell(const KWKnowledgePointModel& point)
    {
        const float chance = figures::floatValue(point.chance);
        // The score is divided by the chance to get back the full worth: a score of 6 at a chance
        // of 0.75 gives 8. A chance of 0 yields 0, since the division would give no printable
        // number.
        const float worth = chance == 0 ? 0 : figures::floatValue(point.score) / chance;
        Label* leftLabel = paragraph(theme::body, 14, point.name);
        // Drops a zero decimal, so 0.75 becomes "75.0%" and then "75%", while 0.125 stays "12.5%".
        Label* centerLabel = label(theme::body, 14, format::fill("%.1f%%", chance * 100).remove(".0"));
        Label* rightLabel = label(theme::body, 14, format::fill("%.0f分", worth));
        KW_NAME_VIEWS(leftLabel, centerLabel, rightLabel);
        centerLabel->setAlignment(Qt::AlignRight);
        rightLabel->setAlignment(Qt::AlignRight);
        setBackgroundColor(theme::panel);
        // The figures have fixed widths and the name takes the rest, so that the figures form
        // straight columns even where a long name wraps.
        row(this, {.margins = {theme::margin, 13, theme::margin, 14}, .spacing = columnSpacing},
            {flex(leftLabel), withWidth(centerLabel, figureWidth), withWidth(rightLabel, figureWidth)});
    }
};

} // namespace

// last() requires a non-empty list, so an empty one gets an empty title. The subject of one point
// can name the screen because all points are of the same subject.
KWWeakKnowledgeViewController::KWWeakKnowledgeViewController(const QList<KWKnowledgePointModel>& modelArr)
    : KWViewController(modelArr.isEmpty() ? QString() : format::fill("%@薄弱知识点", modelArr.last().subject))
{
    Label* headerLeftLabel = label(theme::title, 14, format::fill("薄弱知识点(%lu)个", modelArr.size()));
    View* headerView = box(row({.margins = {theme::margin, 0, theme::margin, 0}},
                               {headerLeftLabel, stretch(), label(theme::title, 14, "考试概率"), gap(columnSpacing),
                                label(theme::title, 14, "中/高考占比")}),
                           theme::white);
    auto* tableView = new KWTableView(KWTableView::Style::Grouped);
    KW_NAME_VIEWS(headerLeftLabel, headerView, tableView);

    // An empty list shows no placeholder, and the header then gives the count as 0.
    tableView->setEmptyView(nullptr);
    tableView->setSectionFooterHeight(0);
    tableView->setSections(
        {rowsOf(modelArr, [](const KWKnowledgePointModel& point) { return new KWWeakKnowledgeCell(point); })});
    column(contentView, {withHeight(headerView, 50), tableView});
}
