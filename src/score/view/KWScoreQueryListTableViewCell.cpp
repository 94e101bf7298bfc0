/*
 * Splits a row at a vertical hairline, with one text on each side. Both sides flex, so an empty
 * right text leaves its side blank and the line in place.
 */
#include "score/view/KWScoreQueryListTableViewCell.h"

#include "ui/Hairline.h"

KWScoreQueryListTableViewCell::KWScoreQueryListTableViewCell(const QString& leftText, const QString& rightText)
{
    Label* leftLabel = label(theme::secondary, 16, leftText);
    Label* rightLabel = label(theme::secondary, 16, rightText);
    View* middleSplitView = verticalHairline();
    KW_NAME_VIEWS(leftLabel, middleSplitView, rightLabel);
    setHighlightsWhenPressed(false);
    row(this, {.align = Align::Fill},
        {flex(padded(leftLabel, {theme::margin, 0, 0, 0})), middleSplitView, flex(padded(rightLabel, {15, 0, 0, 0}))});
}
