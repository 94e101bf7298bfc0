/*
 * Puts a subject's verdict on one line beside its two medals. The words, the mark before them and
 * the score medal all follow from one ScoreVerdict, while the progress medal comes from the change
 * in class rank alone.
 */
#include "score/view/KWScoreShareTableViewCell.h"

#include "app/KWUtility.h"
#include "score/model/ScoreVerdict.h"
#include "score/view/ScoreLook.h"

KWScoreShareTableViewCell::KWScoreShareTableViewCell(const KWSubjectScoreModel& model, bool isGradeRankShown)
{
    // With the grade rank hidden, the verdict is told so, and the cell itself needs no separate
    // case.
    const ScoreVerdict& verdict = ScoreVerdict::of(model.gradeRankPersent, isGradeRankShown);
    auto* label =
        new RichLabel({.size = 12, .maxRows = 1},
                      RichText()
                          .picture(verdict.medal ? "achieve_icon_default" : "miss_icon_default", 10)
                          .text(model.subject + "：" + verdict.lead + verdict.percentage + verdict.subjectRemark));
    ImageView* rankPersentImageView = imageView(scoreLook::scoreMedal(verdict.medal));
    ImageView* rankProgressImageView = imageView(KWUtility::getProgressMedalImage(int(model.classRankChange)));
    KW_NAME_VIEWS(label, rankPersentImageView, rankProgressImageView);
    row(this, {.margins = {20, 0, 18, 0}, .spacing = 10},
        {flex(label), withSize(rankPersentImageView, 24, 24), withSize(rankProgressImageView, 24, 24)});
}
