/*
 * Shows the exam's judgement as a bulleted list in a rich text label. Each update splits the text
 * at its line breaks and builds the whole list anew.
 */
#include "report/view/KWQAReportConclusionView.h"

#include "report/model/KWQAAllReportViewModel.h"
#include "ui/ImageExt.h"
#include "ui/RichLabel.h"

namespace {

constexpr int bulletSize = 4;
constexpr int indent = 14;

RichText bulleted(const QString& text)
{
    const Image bullet = ImageExt::circleImageWithColor(theme::primary, {bulletSize, bulletSize});
    RichText list;
    for (const QString& line : text.split('\n')) {
        if (!list.runs().isEmpty())
            list.text("\n");
        // The bullet of 4 and the 10 beside it add up to the label's head indent of 14, which
        // brings wrapped lines under the text.
        list.picture(bullet, indent - bulletSize).text(line);
    }
    return list;
}

} // namespace

KWQAReportConclusionView::KWQAReportConclusionView()
    : conclusionLabel(new RichLabel({.color = theme::secondary, .size = 14, .lineSpacing = 7, .headIndent = indent}))
{
    KW_NAME_VIEWS(conclusionLabel);
    column(this, {.margins = verticalMargins}, {inset(conclusionLabel)});
}

void KWQAReportConclusionView::updateViewWithViewModel(const KWQAAllReportViewModel& viewModel)
{
    const QString& conclusion = viewModel.model.examJudge;
    // Splitting an empty text still yields one empty line, which would leave a lone bullet on the
    // card.
    conclusionLabel->setText(conclusion.isEmpty() ? RichText() : bulleted(conclusion));
}
