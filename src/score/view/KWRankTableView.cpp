/*
 * Shows the ranks of one exam at a time, with arrows in the header that step through the stored
 * exams. `examsArray` is read once and supplies the order and the ids; `currentIndex` points into
 * it. Each step ends in `getLocalData`, which reads the chosen exam again by its id, refreshes the
 * header and arrows, and rebuilds both sections. The school's settings decide line by line whether
 * a rank or the hidden wording appears.
 */
#include "score/view/KWRankTableView.h"

#include "platform/Format.h"
#include "score/model/KWSchoolConfigModel.h"
#include "score/model/ScoreFigures.h"
#include "score/model/ScoreSheet.h"
#include "score/view/HiddenFigures.h"
#include "score/view/ScoreLook.h"

namespace {

using scoreLook::markedTitle;

// One row of either section. The centre and right texts default to empty, so a title line gives
// only its left text.
struct RankLine {
    RichText left;
    QString center{};
    RichText right{};
};

class KWRankTableViewCell : public KWTableViewCell {
public:
    explicit KWRankTableViewCell(const RankLine& line)
    {
        RichLabel* leftLabel = scoreLook::rowLabel(line.left);
        Label* centerLabel = label(theme::secondary, 16, line.center);
        RichLabel* rightLabel = scoreLook::rowLabel(line.right, Qt::AlignRight);
        KW_NAME_VIEWS(leftLabel, centerLabel, rightLabel);
        centerLabel->setAlignment(Qt::AlignRight);
        // The whole text must equal the hidden wording, so headings and ordinary ranks take no
        // tap.
        hiddenFigures::explainOnTap(centerLabel, centerLabel->text() == KWSchoolConfigModel::hiddenText);
        hiddenFigures::explainOnTap(rightLabel, rightLabel->text() == KWSchoolConfigModel::hiddenText);
        // The two right-hand columns have fixed widths and the left one takes the rest, which
        // lines up the headings with the ranks below them.
        row(this, {.margins = {theme::margin, 0, theme::margin, 0}},
            {flex(leftLabel), withWidth(centerLabel, 68), gap(30), withWidth(rightLabel, 68)});
    }
};

RichText plain(const QString& text)
{
    return RichText().text(text);
}

/// A rank and its change read "已隐藏" where the school hides that rank.
QList<RankLine> totalLines(const KWExamModel& exam, const KWSchoolConfigModel& school)
{
    const auto rank = [](figures::Number value) {
        // `integerValue` drops a fraction and turns a missing rank into 0. Widening to 64 bits
        // before taking the absolute value keeps even the smallest `int` representable.
        return plain(format::number(std::abs(qint64(figures::integerValue(value)))));
    };
    // The signed gain goes to `scoreLook::change` beside a text without a sign: a change of -3 is
    // passed as -3 and "3".
    const auto change = [](qint64 gain) { return scoreLook::change(gain, format::number(std::abs(gain))); };
    // The figure is built in either case and simply dropped when the school hides it.
    const auto orHidden = [](bool shown, const RichText& figure) {
        return shown ? figure : plain(KWSchoolConfigModel::hiddenText);
    };
    // Each setting covers a rank together with its change. Showing a change beside a hidden rank
    // would still give away part of it.
    const bool classRank = school.isShowClassRank;
    const bool gradeRank = school.isShowGradeRank;
    return {{.left = markedTitle("总分排名")},
            {.left = plain("班级排名"), .right = orHidden(classRank, rank(exam.classRank))},
            {.left = plain("名次变动"), .right = orHidden(classRank, change(exam.classRankChange))},
            {.left = plain("年级排名"), .right = orHidden(gradeRank, rank(exam.gradeRank))},
            {.left = plain("名次变动"), .right = orHidden(gradeRank, change(exam.gradeRankChange))}};
}

QList<RankLine> subjectLines(const KWExamModel& exam, const KWSchoolConfigModel& school)
{
    // The second line is a heading set in the same three columns as the subjects that follow. An
    // exam without subjects still gets both of these lines.
    QList<RankLine> lines{{.left = markedTitle("单科排名")}, {plain("科目"), "班级排名", plain("年级排名")}};
    for (const KWSubjectScoreModel& subject : exam.subjectScoreModels)
        lines.append({plain(subject.subject), school.classRankText(format::number(subject.classRank)),
                      plain(school.gradeRankText(format::number(subject.gradeRank)))});
    return lines;
}

TableSection sectionOf(QList<RankLine> lines, int headerHeight)
{
    // The factory makes a new cell for each line, and the lines are moved into the section, which
    // then no longer depends on the caller's list.
    TableSection section = rowsOf(std::move(lines), [](const RankLine& line) { return new KWRankTableViewCell(line); });
    section.headerHeight = headerHeight;
    return section;
}

} // namespace

KWRankTableView::KWRankTableView(const KWExamModel& examModel, Style style)
    : KWTableView(style)
    , examsArray(KWScoreRankService::fetchTotalScoreInfos())
    , timeLabel(centeredLabel(theme::panel, 15))
    , scoreLabel(centeredLabel(theme::white, 70))
    , leftShiftButton(imageButton("change_icon_left"))
    , rightShiftButton(imageButton("change_icon_right"))
{
    KW_NAME_VIEWS(timeLabel, scoreLabel, leftShiftButton, rightShiftButton);
    onTap(leftShiftButton, [this] { shiftBy(-1); });
    onTap(rightShiftButton, [this] { shiftBy(1); });
    setRowHeight(scoreLook::rowHeight);
    setSectionFooterHeight(0);
    setSeparatorInsets(0);
    setTableHeaderView(makeHeaderView());

    const auto found = std::ranges::find(examsArray, examModel.examId, &KWExamModel::examId);
    // An exam that is not in the list falls back to index 0. This must come before `getLocalData`,
    // which reads the index.
    currentIndex = found == examsArray.end() ? 0 : found - examsArray.begin();
    getLocalData();
}

View* KWRankTableView::makeHeaderView()
{
    View* rankTableHeaderView = box(row({withSize(leftShiftButton, 50, 50), flex(column({timeLabel, scoreLabel})),
                                         withSize(rightShiftButton, 50, 50)}),
                                    theme::accent);
    KW_NAME_VIEWS(rankTableHeaderView);
    rankTableHeaderView->setFixedHeight(178);
    return rankTableHeaderView;
}

void KWRankTableView::shiftBy(int step)
{
    // There is no range check here. The index stays within the list because `getLocalData`
    // disables an arrow as soon as it has nowhere to go.
    currentIndex += step;
    getLocalData();
}

void KWRankTableView::getLocalData()
{
    leftShiftButton->setEnabled(currentIndex > 0);
    // With 3 exams the right arrow goes off at index 2, as 2 is not below 2. With none, the signed
    // size gives -1, and both arrows are off at index 0.
    rightShiftButton->setEnabled(currentIndex < examsArray.size() - 1);
    // `value` returns a default exam when the index is outside the list, so an empty list leads to
    // a lookup with a default id instead of an invalid access.
    const auto exam = KWScoreRankService::fetchExamInfoWithExamId(examsArray.value(currentIndex).examId);
    timeLabel->setText(exam ? scoreSheet::examTitle(*exam) : QString());
    scoreLabel->setText(exam ? format::number(exam->realScore) : QString());
    const KWSchoolConfigModel school = KWSchoolConfigModel::current();
    if (exam)
        setSections({sectionOf(totalLines(*exam, school), 0), sectionOf(subjectLines(*exam, school), 15)});
    else
        setSections({});
}
