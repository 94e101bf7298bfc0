/*
 * Builds one table section for each stored exam, with its title, column headings, total and
 * subjects. Each exam first goes through the school's settings, and its section keeps the
 * resulting copy to build rows from. The total and the subjects share one template, so their rows
 * look alike.
 */
#include "score/view/KWMedalTableView.h"

#include "platform/Format.h"
#include "score/model/KWSchoolConfigModel.h"
#include "score/model/KWScoreRankService.h"
#include "score/model/ScoreSheet.h"
#include "score/view/ScoreLook.h"

namespace {

// The title, the column headings and the total come first. This number both sizes a section and
// turns a row into a subject index, so it must match the cases in `examRow`.
constexpr int rowsBeforeSubjects = 3;

class KWMedalTableViewCell : public KWTableViewCell {
public:
    // The medal columns take any layout item, which lets the heading row put labels where the
    // other rows put pictures.
    KWMedalTableViewCell(const QString& name, const QString& score, LayoutItem scoreMedal, LayoutItem progressMedal)
    {
        Label* nameLabel = label(theme::secondary, 16, name);
        Label* scoreLabel = label(theme::secondary, 16, score);
        KW_NAME_VIEWS(nameLabel, scoreLabel);
        row(this, {.margins = {theme::margin, 0, theme::margin, 0}, .justify = Align::Fill},
            {nameLabel, scoreLabel, row({stretch(), std::move(scoreMedal), gap(10)}),
             row({stretch(), std::move(progressMedal)})});
    }
};

/// A row for an exam's total or for one of its subjects.
template<class Record>
KWTableViewCell* medalsOf(const QString& name, const Record& record)
{
    const auto medal = [](const Image& picture, const char* viewName) {
        ImageView* view = imageView(picture);
        view->setObjectName(viewName);
        // Every medal gets the same 64 by 32 space, so the columns do not depend on the size of a
        // picture.
        return withSize(view, 64, 32);
    };
    return new KWMedalTableViewCell(name, format::number(record.realScore),
                                    medal(scoreLook::scoreMedal(record.scoreMedal), "scoreMedalButton"),
                                    medal(scoreLook::progressMedal(record.progressMedal), "progressMedalButton"));
}

KWTableViewCell* examRow(const KWExamModel& exam, int row)
{
    switch (row) {
    case 0:
        return scoreLook::figureCell(scoreLook::markedTitle(scoreSheet::examTitle(exam)));
    case 1:
        return new KWMedalTableViewCell("科目", "得分", label(theme::secondary, 16, "成绩勋章"),
                                        label(theme::secondary, 16, "进步勋章"));
    case 2:
        return medalsOf("总分", exam);
    default:
        // Row 3 is subject 0, row 4 is subject 1, and so on. An exam with 6 subjects has 9 rows,
        // the last of them showing subject 5.
        const KWSubjectScoreModel& subject = exam.subjectScoreModels[row - rowsBeforeSubjects];
        return medalsOf(subject.subject, subject);
    }
}

} // namespace

KWMedalTableView::KWMedalTableView(Style style)
    : KWTableView(style)
{
    setRowHeight(scoreLook::rowHeight);
    setSectionFooterHeight(15);
    setSeparatorInsets(0);
    std::vector<TableSection> exams;
    const KWSchoolConfigModel school = KWSchoolConfigModel::current();
    for (const KWExamModel& stored : KWScoreRankService::fetchAllExamInfo()) {
        const KWExamModel exam = school.shownOf(stored);
        // The exam is captured by value because the section outlives this pass of the loop. The
        // row count comes from the same copy, which keeps the subject index within its list.
        exams.push_back({.rowCount = rowsBeforeSubjects + int(exam.subjectScoreModels.size()),
                         .cell = [exam](int row) { return examRow(exam, row); }});
    }
    setSections(std::move(exams));
}
