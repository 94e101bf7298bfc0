/*
 * Builds a table of points by question type: a heading, a row for each type and a closing sum.
 * Rendering creates the rows anew and hands the full list to the stack view. The sum comes ready
 * from the view model and is not added up here.
 */
#include "report/view/KWQAReportGetAndLostPointView.h"

#include "View/Base/KWStackView.h"
#include "report/model/KWQASingleReportViewModel.h"

namespace {

using Points = KWQASingleReportViewModel::Points;

constexpr auto typeHeading = "题型";
constexpr int longestTypeName = 6;

class KWQAReportGetAndLostPointCell : public View {
public:
    KWQAReportGetAndLostPointCell(const QString& type, const Points& points, bool hasLine = true)
    {
        // The text alone decides the look, so a row with this word as its type gets the larger
        // heading font.
        const bool isHeading = type == typeHeading;
        const auto cell = [isHeading](const QString& text, int percentOfWidth) {
            Label* cellLabel = isHeading ? label(theme::title, 15, text) : label(theme::body, 14, text);
            cellLabel->setAdjustsFontSizeToFitWidth(true);
            return flex(cellLabel, percentOfWidth);
        };
        // Points lost come before points got, though Points declares them the other way round. The
        // four widths add up to 100.
        row(this, {cell(type, 40), cell(points.total, 23), cell(points.lost, 23), cell(points.get, 14)});
        setFixedHeight(44);
        if (hasLine)
            setTopLineWithColor(theme::separator);
    }
};

} // namespace

KWQAReportGetAndLostPointView::KWQAReportGetAndLostPointView()
    : tableView(new KWStackView(Qt::Vertical))
{
    KW_NAME_VIEWS(tableView);
    column(this, {.margins = {0, 32, 0, 17}}, {inset(tableView)});
    // Shows the heading and a dashed sum before there is a report to render.
    renderViewWithViewModel({});
}

void KWQAReportGetAndLostPointView::renderViewWithViewModel(const KWQASingleReportViewModel& viewModel)
{
    const auto& types = viewModel.questionGetAndLostPointDic;
    QWidgetList rows{
        new KWQAReportGetAndLostPointCell(typeHeading, {.total = "总分", .get = "得分", .lost = "失分"}, false)};
    // A type name is cut to its first six characters here, and the cell then shrinks the font if
    // they still do not fit.
    for (const auto& [type, points] : types)
        rows << new KWQAReportGetAndLostPointCell(type.left(longestTypeName), points);
    const Points unknown{" - -", " - -", " - -"};
    rows << new KWQAReportGetAndLostPointCell("合计",
                                              types.isEmpty() ? unknown : viewModel.allQuestionQuestionAndLostPointDic);
    tableView->setContainViews(rows);
}
