/*
 * Turns an exam into a table with a header for the total and a row for each subject. The
 * constructor sets only the fixed look; configScoreShareWithModel fills header and rows together
 * and can be called again for another exam. The school's settings are applied before either is
 * built, so that a shared picture does not show what the school hides.
 */
#include "score/view/KWScoreShareTableView.h"

#include "app/KWUtility.h"
#include "score/model/KWSchoolConfigModel.h"
#include "score/model/ScoreVerdict.h"
#include "score/view/KWScoreShareTableViewCell.h"
#include "score/view/ScoreLook.h"
#include "ui/Hairline.h"

namespace {

// Only the percentage is set in the accent colour, which is why the verdict comes in parts.
RichText totalScoreJudge(const ScoreVerdict& verdict)
{
    return RichText()
        .text("总成绩\n")
        .text(verdict.lead)
        .text(verdict.percentage, theme::accent)
        .text(verdict.totalRemark);
}

// Expects an exam that has already been through shownOf. The verdict gives both the words and the
// score medal, so the two agree.
View* headerFor(const KWExamModel& exam, const KWSchoolConfigModel& school)
{
    const ScoreVerdict& verdict = ScoreVerdict::of(exam.gradeRankPersent, school.isShowGradeRank);
    auto* verdictLabel = new RichLabel({.size = 15, .lineSpacing = 9}, totalScoreJudge(verdict));
    KW_NAME_VIEWS(verdictLabel);
    const Image scoreMedal = scoreLook::scoreMedal(verdict.medal, scoreLook::MedalSize::Big);
    // The big picture's name differs from the small one's only in its ending: a name "a_icon"
    // becomes "a_big_icon".
    const Image progressMedal =
        KWUtility::getProgressMedalImage(int(exam.classRankChange)).replace("_icon", "_big_icon");
    View* header = box(column(
        {.margins = {20, 45, 12, 0}},
        {row({flex(verdictLabel), withSize(imageView(scoreMedal), 35, 36), withSize(imageView(progressMedal), 35, 36)}),
         gap(24), padded(hairline(), {0, 0, 8, 0}), gap(23), label(theme::title, 15, "单科成绩")}));
    header->setFixedHeight(160);
    return header;
}

} // namespace

KWScoreShareTableView::KWScoreShareTableView()
{
    setBackgroundColor(theme::white);
    setShowsSeparators(false);
    setRowHeight(35);
    // Shows no placeholder when the exam has no subjects.
    setEmptyView(nullptr);
}

void KWScoreShareTableView::configScoreShareWithModel(const KWExamModel& examModel)
{
    const KWSchoolConfigModel school = KWSchoolConfigModel::current();
    const KWExamModel shown = school.shownOf(examModel);
    setTableHeaderView(headerFor(shown, school));
    // The row maker keeps its own copy of the settings, because the table may call it after this
    // method has returned.
    setSections({rowsOf(shown.subjectScoreModels, [school](const KWSubjectScoreModel& subject) {
        return new KWScoreShareTableViewCell(subject, school.isShowGradeRank);
    })});
}
