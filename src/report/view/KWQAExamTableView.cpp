/*
 * Lists exams as table sections, with a heading row and one row per subject, and opens a subject's
 * question list when its row is selected. setExams turns each exam into a section whose callbacks
 * build the cells and answer selections. The cell and the selection handler share one row
 * numbering, in which subject n of subjectsArray, counted from 0, sits in row n + 1.
 */
#include "report/view/KWQAExamTableView.h"

#include "app/KWUtility.h"
#include "platform/Format.h"
#include "question/view/KWQuestionListViewController.h"
#include "report/model/ReportWording.h"

namespace {

/// Row 0 is the exam's heading, and each further row one of its subjects.
class KWQuestionAnalyticCell : public KWTableViewCell {
public:
    KWQuestionAnalyticCell(const KWQAExamInfoModel& exam, int index)
    {
        // Row 3 shows subjectsArray[2]. The heading has to be told apart first, as index - 1 would
        // be -1 for it.
        row(this, {.margins = {theme::margin, 0, theme::margin, 0}, .spacing = 8},
            index == 0 ? heading(exam) : subjectLine(exam.subjectsArray[index - 1]));
    }

private:
    static LayoutItems heading(const KWQAExamInfoModel& exam)
    {
        // The time is cut to its first ten characters, which is the length of a date written as
        // yyyy-MM-dd. A shorter text stays whole.
        const QString title = format::fill("%@ %@", KWUtility::getExamTypeString(exam.type), exam.time.left(10));
        return {imageView("mark_icon_default"), label(theme::title, 16, title)};
    }

    static LayoutItems subjectLine(const KWQASubjectsModel& subject)
    {
        return {imageView(KWUtility::getSubjectImageWithSubjectName(subject.subjectName)), gap(10),
                flex(label(theme::secondary, 16, subject.subjectName)),
                label(theme::secondary, 16, format::fill("%@分", wording::points(subject.realScore))),
                imageView("list_icon_more_default")};
    }
};

} // namespace

KWQAExamTableView::KWQAExamTableView()
    : KWTableView(Style::Grouped)
{
    setRowHeight(50);
    setSectionHeaderHeight(9);
    setSectionFooterHeight(0);
    setSeparatorInsets(0);
    setBlankType(BlankType::NoScoresYet);
}

void KWQAExamTableView::setExams(const QList<KWQAExamInfoModel>& exams)
{
    std::vector<TableSection> examSections;
    for (const KWQAExamInfoModel& exam : exams) {
        // The extra row is the heading, so an exam with four subjects has five rows and one
        // without subjects still shows its heading. Both callbacks copy the exam, because they can
        // outlive the caller's list.
        examSections.push_back({.rowCount = int(exam.subjectsArray.size()) + 1,
                                .cell = [exam](int row) { return new KWQuestionAnalyticCell(exam, row); },
                                .didSelect = [this, exam](int row) { didSelectRow(exam, row); }});
    }
    setSections(std::move(examSections));
}

void KWQAExamTableView::didSelectRow(const KWQAExamInfoModel& exam, int row)
{
    // The heading opens nothing, and ruling it out also keeps row - 1 from becoming -1 below.
    // Without a screen around the table there is nothing to push onto.
    KWViewController* screen = screenOf(this);
    if (row == 0 || !screen)
        return;
    const KWQASubjectsModel& subject = exam.subjectsArray[row - 1];
    screen->push(
        new KWQuestionListViewController(subject.subjectName, exam.examId, exam.type, exam.time, subject.paperId));
}
