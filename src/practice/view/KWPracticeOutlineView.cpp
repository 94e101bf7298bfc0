/*
 * Shows the advice, the total, and a bar whose two segments share its width in proportion to the
 * counts. The constructor and renderWithViewModel() both go through setNumbers(), which lays the
 * bar out again each time because the weights depend on the counts.
 */
#include "practice/view/KWPracticeOutlineView.h"

#include "platform/Format.h"
#include "ui/Hairline.h"

namespace {

// Legend and segments both take their colors from these two constants, so they cannot drift apart.
constexpr QColor choiceColor = theme::primary;
constexpr QColor answerColor = theme::purple;

LayoutItem legendItem(const QColor& color, const QString& text)
{
    return row({.spacing = 5}, {withSize(new View(color, 4), 8, 8), label(theme::secondary, 9, text)});
}

} // namespace

KWPracticeOutlineView::KWPracticeOutlineView()
    : KWPracticeBasicCardView("你的个性化作业的概览")
    , detailLabel(paragraph(theme::secondary, 14, {}, 5))
    , summeryLabel(label(theme::secondary, 14))
    , singleBar(new View(theme::clear, 2))
    , leftNumLabel(centeredLabel(theme::white, 12))
    , rightNumLabel(centeredLabel(theme::white, 12))
{
    View* lengendView = box(row({.spacing = 20, .justify = Align::Center},
                                {legendItem(choiceColor, "选择题"), legendItem(answerColor, "解答题")}));
    KW_NAME_VIEWS(detailLabel, summeryLabel, singleBar, leftNumLabel, rightNumLabel, lengendView);
    leftNumLabel->setBackgroundColor(choiceColor);
    rightNumLabel->setBackgroundColor(answerColor);
    setNumbers(12, 3);
    singleBar->setClipsToBounds(true);
    column(contentView, {.margins = {theme::margin, 19, theme::margin, 20}, .spacing = 19},
           {detailLabel, hairline(), summeryLabel, gap(12), withHeight(singleBar, 18), gap(14), lengendView});
}

void KWPracticeOutlineView::renderWithViewModel(const KWPracticeViewModel& run)
{
    detailLabel->setText(run.practiceContent());
    setNumbers(run.selectNumber(), run.subjectiveNumber());
}

void KWPracticeOutlineView::setNumbers(int leftNumber, int rightNumber)
{
    summeryLabel->setText(format::fill("本次你的个性化练习一共%lu题", leftNumber + rightNumber));
    leftNumLabel->setText(format::number(leftNumber));
    rightNumLabel->setText(format::number(rightNumber));
    // Counts of 12 and 3 split the bar 4 to 1. The right weight is at least 1, so that with 0 and
    // 0 the segment that stays visible still has a share.
    row(singleBar, {.align = Align::Fill},
        {flex(leftNumLabel, leftNumber), flex(rightNumLabel, std::max(1, rightNumber))});
    // Without any problem the right segment fills the bar.
    leftNumLabel->setVisible(leftNumber > 0);
    // With 5 and 0 the right segment is hidden despite its weight of 1; with 0 and 0 it stays and
    // reads 0.
    rightNumLabel->setVisible(rightNumber > 0 || leftNumber == 0);
}
