/*
 * Shows the given title as a marked heading, followed by one of two pictures for signed and
 * unsigned, and stays unlit when pressed.
 */
#include "score/view/KWScoreQueryListHeaderCell.h"

#include "score/view/ScoreLook.h"

KWScoreQueryListHeaderCell::KWScoreQueryListHeaderCell(const QString& text, bool isSigned)
{
    RichLabel* contentLabel = scoreLook::rowLabel(
        scoreLook::markedTitle(text).picture(isSigned ? "exam_icon_sign_yes" : "exam_icon_sign_none"));
    KW_NAME_VIEWS(contentLabel);
    setHighlightsWhenPressed(false);
    fill(this, padded(contentLabel, {theme::margin, 0, 36, 0}));
}
