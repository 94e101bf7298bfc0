#pragma once

#include "practice/model/KWPracticeModel.h"
#include "practice/model/KWPracticeProblemAnswerModel.h"
#include "practice/model/KWPracticeProblemViewModel.h"
#include "practice/model/KWTutorModel.h"
#include "practice/model/LostPoints.h"

#include <array>

enum class ProblemResult { Right = 1, HalfRight, Wrong };

/// A number of problems for each difficulty, the easiest first.
using DifficultyCounts = std::array<int, 5>;
/// Mastery in stars out of five, by the knowledge point's name.
using MasteryLevels = QHash<QString, float>;

/// One run as its preview, report and analysis see it. A value that is cheap to copy: give it the run's record and
/// its problems, and then the lost points for a preview or the analyses for a report.
class KWPracticeViewModel {
public:
    explicit KWPracticeViewModel(PracticeType type);

    void setFocusPracticeModel(const KWPracticeModel& practice);
    void setTutorModel(const KWTutorModel& tutoring);
    void setProblemArr(const QList<KWPracticeProblemViewModel>& problems) { m_problemArr = problems; }
    /// After the problems, to which they are matched by position. Surplus ones are ignored.
    void setAnalysisArr(const AnalysisList& analyses);
    void setLostPoints(const LostPoints& lost);

    // The run
    PracticeType praticeType() const { return m_praticeType; }
    QString praticeTypeString() const;
    const KWPracticeModel& focusPracticeModel() const { return m_focusPracticeModel; }
    const KWTutorModel& tutorModel() const { return m_tutorModel; }
    QString practiceId() const;
    /// The run's day: "2026-11-10".
    const QString& beginTime() const { return m_beginTime; }
    /// Empty without a tutoring record.
    const QString& deadlineString() const { return m_deadlineString; }
    const QString& subjectName() const { return m_subjectName; }

    // Its problems
    const QList<KWPracticeProblemViewModel>& problemArr() const { return m_problemArr; }
    /// The places of the objective and of the subjective problems, by the types of their blocks.
    QList<int> selectIndexArr() const;
    QList<int> subjectiveIndexArr() const;
    /// The numbers of choices and of other problems, by their own type names, which may say otherwise.
    int selectNumber() const;
    int subjectiveNumber() const { return int(m_problemArr.size()) - selectNumber(); }
    /// In the order of their first appearance.
    QStringList knowledgeNameArr() const;
    /// The number of problems on each knowledge point.
    QHash<QString, int> knowledgePointDict() const;
    DifficultyCounts difficultDegreeArr() const;
    MasteryLevels levelBeforeDict() const;

    // How the child did
    const AnalysisList& analysisArr() const { return m_analysisArr; }
    /// One for each problem. Until the run has been marked, each holds its analysis's score.
    QList<KWPracticeProblemAnswerModel> answerArr() const;
    bool isRightAnswerWithIndex(int index) const;
    QList<ProblemResult> problemResultArr() const;
    /// The places of the problems that are not fully right.
    QList<int> wrongItemIndexArr() const;
    /// The points earned. Only a run of fifteen problems is worth 100.
    QList<float> problemScoreArr() const;
    /// Counts the fully right problems only.
    DifficultyCounts difficultDegreeRightArr() const;
    MasteryLevels levelAfterDict() const;
    /// The answer records as compact JSON. Reading it marks nothing.
    QString answerString() const;

    // What is stored about the subject
    /// The share of the grade that the child beat in the latest exam; -1 when that exam lacks the subject.
    double singleRank() const;
    qint64 weakKnowleddeNumber() const;

    /// The advice before the run.
    QString practiceContent() const;
    /// The verdict after it.
    QString resultContent() const;

private:
    /// The problem's share of its points: the marking here for a choice with a known answer, else the service's.
    /// The results, the wrong problems, the points and the right problems by difficulty mark the run by it.
    double autoCheckSelection(int index) const;
    /// What the analysis gave the problem.
    double analysisScore(int index) const;
    ProblemResult resultOf(int index) const;
    QList<int> indexesWhere(const std::function<bool(int index)>& holds) const;
    DifficultyCounts countByDifficulty(const std::function<bool(int index)>& counts) const;

    PracticeType m_praticeType;
    KWPracticeModel m_focusPracticeModel;
    KWTutorModel m_tutorModel;
    QList<KWPracticeProblemViewModel> m_problemArr;
    AnalysisList m_analysisArr;
    QString m_beginTime;
    QString m_deadlineString;
    QString m_subjectName;
    float simpleLostPoint = 0;
    float middleLostPoint = 0;
    float hardLostPoint = 0;
    /// Whether the run has been marked since its analyses arrived: from then on the answer records hold the marks.
    mutable bool isMarked = false;
};
