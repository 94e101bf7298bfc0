/*
 * Shows either one button or a pair, as the caller chooses, and turns a tap into a signal that
 * carries the exam. It keeps its own copy of the exam, so a tap long after construction still has
 * one to send. Opening a screen is left to whoever connects.
 */
#include "score/view/KWScoreQueryExamCell.h"

#include "score/view/ScoreLook.h"

KWScoreQueryExamCell::KWScoreQueryExamCell(KWExamModel exam, Buttons buttons)
    : View(theme::panel)
    , model(std::move(exam))
{
    LayoutItems shown;
    if (buttons == Buttons::Detail) {
        Button* detailButton = filledButton("查看成绩单", 15, theme::primary, theme::primaryPressed, 2);
        KW_NAME_VIEWS(detailButton);
        onTap(detailButton, [this] { emit detailAction(model); });
        shown = {detailButton};
    } else {
        Button* analyzeButton = scoreLook::accentButton("分析报告");
        Button* xButton = scoreLook::accentButton("X档案");
        KW_NAME_VIEWS(analyzeButton, xButton);
        onTap(analyzeButton, [this] { emit analyzeAction(model); });
        onTap(xButton, [this] { emit xAction(model); });
        shown = {analyzeButton, xButton};
    }
    setFixedHeight(scoreLook::rowHeight);
    setBottomLineWithColor(theme::border);
    // Both alignments fill, so the same row serves one wide button or two that share the width.
    row(this,
        {.margins = {theme::margin, 8, theme::margin, 9}, .spacing = 14, .align = Align::Fill, .justify = Align::Fill},
        shown);
}
