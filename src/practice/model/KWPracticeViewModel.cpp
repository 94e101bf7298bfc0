/*
 * Turns a run's record, problems, analyses and lost points into the counts, scores and texts that
 * its screens show. The setters store their input, and the getters here derive their results from
 * it on each call; singleRank and weakKnowleddeNumber query the stored exam scores and knowledge
 * points instead. Scores come from analysisScore or from autoCheckSelection, whose share of the
 * points resultOf turns into right, half right or wrong. The marking is shared state:
 * autoCheckSelection sets isMarked although the getters are const, so what answerArr returns
 * depends on which of them ran before it.
 */
#include "practice/model/KWPracticeViewModel.h"

#include "platform/Format.h"
#include "report/model/KWKnowledgePointModel.h"
#include "score/model/KWScoreRankService.h"

namespace {

// The two halves of the advice; for a tutoring run practiceContent puts a sentence about the
// teacher between them.
struct Advice {
    const char* judgement;
    /// Takes the names of the run's knowledge points.
    const char* closing;
};

constexpr Advice excellentAdvice{"您的孩子本科成绩非常优秀，错的基础题通常是因为不重视或者不细心造成的。",
                                 "本次练习针对%@知识点，查缺补漏，精益求精"};
constexpr Advice weakAdvice{
    "您的孩子本科成绩比较弱，但提升空间很大，要从基础知识开始多花时间练习，一步一步扎实学习和练习。",
    "本次练习针对%@知识点，先把基础夯实，树立自信心！"};
constexpr Advice simpleAdvice{
    "您的孩子简单题失分最多，可能是马虎，也可能是基础知识理解不到位。这部分提分最容易，需要重视并多做一些基础练习。",
    "本次练习以简单题为主，针对%@等知识点，重点在于巩固知识基础，减少不必要的失分。"};
constexpr Advice middleAdvice{"您的孩子中等题失分最多，需要在掌握了基础知识后多做练习，把各项题目融汇贯通。",
                              "本次练习以中等题为主，针对%@等知识点，重点在于加强知识掌握，提高学科整体水平。"};
constexpr Advice hardAdvice{"您的孩子难题失分最多，难题的提分比较困难，建议在掌握好基础知识的情况下多练习，多思考。",
                            "本次练习以难题为主，针对%@知识点，重点在于深化知识理解，提高学科掌握上限。"};

Advice adviceFor(float rank, float simple, float middle, float hard)
{
    // The first rule that holds wins, so the rank decides before the lost points are looked at. A
    // tie goes to the easier kind: 5, 5 and 3 points lost give simpleAdvice, as do three zeros.
    // The rank is widened for the first rule because 0.85 as a float lies just above 0.85 as a
    // double, so exactly 85% still counts as excellent.
    const std::pair<bool, Advice> rules[] = {
        {double(rank) >= 0.85, excellentAdvice},
        {rank < 0.25f, weakAdvice},
        {simple >= middle && simple >= hard, simpleAdvice},
        {middle >= simple && middle >= hard, middleAdvice},
    };
    const auto rule = std::ranges::find(rules, true, &std::pair<bool, Advice>::first);
    // Without a match the hard problems cost strictly more than both other kinds, as with 2, 3 and
    // 6 points lost.
    return rule == std::end(rules) ? hardAdvice : rule->second;
}

float pointsOfProblem(int index)
{
    // Ten problems at 6 points and five at 8 make 60 + 40 = 100.
    return index < 10 ? 6 : 8;
}

/// The first problem on a knowledge point gives its level.
void enterLevel(MasteryLevels& levels, const QString& name, std::optional<float> halfStars)
{
    // A name that is already there keeps its level, even a 0 that stands for a missing value.
    // Levels arrive in half stars: 7 becomes 3.5.
    if (!name.isEmpty() && !levels.contains(name))
        levels.insert(name, halfStars.value_or(0) * 0.5f);
}

} // namespace

KWPracticeViewModel::KWPracticeViewModel(PracticeType type)
    : m_praticeType(type)
{
}

// Writes the same m_beginTime and m_subjectName as setTutorModel, so the later call of the two
// decides both, whatever the run's type. practiceId, by contrast, picks its record by the type.
void KWPracticeViewModel::setFocusPracticeModel(const KWPracticeModel& practice)
{
    m_focusPracticeModel = practice;
    m_beginTime = PracticeRun::dayOf(practice.time);
    m_subjectName = practice.subject;
}

void KWPracticeViewModel::setTutorModel(const KWTutorModel& tutoring)
{
    m_tutorModel = tutoring;
    // A missing deadline and a deadline of 0 are treated alike.
    const qint64 deadline = tutoring.deadline.value_or(0);
    m_deadlineString = deadline != 0 ? format::fill("截止时间：%@", PracticeRun::dayOf(deadline)) : "数据异常";
    m_beginTime = PracticeRun::dayOf(tutoring.time);
    m_subjectName = tutoring.subject;
}

void KWPracticeViewModel::setAnalysisArr(const AnalysisList& analyses)
{
    // The cut keeps the indexes below inside m_problemArr: of 17 analyses for 15 problems the last
    // two are dropped. With fewer analyses than problems, the remaining problems keep the analysis
    // model they had.
    m_analysisArr = analyses.mid(0, m_problemArr.size());
    // New analyses bring new scores, so answerArr returns to those until a getter marks the run
    // again.
    isMarked = false;
    for (qsizetype index = 0; index < m_analysisArr.size(); ++index)
        m_problemArr[index].setAnalysisModel(analyses[index]);
}

void KWPracticeViewModel::setLostPoints(const LostPoints& lost)
{
    simpleLostPoint = float(lost.simple);
    middleLostPoint = float(lost.middle);
    hardLostPoint = float(lost.hard);
}

QString KWPracticeViewModel::praticeTypeString() const
{
    return m_praticeType == PracticeType::SelfPractice ? "自主练习" : "老师辅导";
}

QString KWPracticeViewModel::practiceId() const
{
    return m_praticeType == PracticeType::SelfPractice ? m_focusPracticeModel.practiceId : m_tutorModel.tutorId;
}

QList<int> KWPracticeViewModel::selectIndexArr() const
{
    return indexesWhere([this](int index) { return m_problemArr[index].type != ProblemType::Subjective; });
}

QList<int> KWPracticeViewModel::subjectiveIndexArr() const
{
    return indexesWhere([this](int index) { return m_problemArr[index].type == ProblemType::Subjective; });
}

int KWPracticeViewModel::selectNumber() const
{
    return int(std::ranges::count_if(m_problemArr, [](const KWPracticeProblemViewModel& problem) {
        return KWPracticeProblemViewModel::isChoiceName(problem.problemModel.type);
    }));
}

QStringList KWPracticeViewModel::knowledgeNameArr() const
{
    QStringList names;
    for (const KWPracticeProblemViewModel& problem : m_problemArr) {
        if (!problem.knowledgeName.isEmpty())
            names.append(problem.knowledgeName);
    }
    names.removeDuplicates();
    return names;
}

QHash<QString, int> KWPracticeViewModel::knowledgePointDict() const
{
    QHash<QString, int> counts;
    // Problems without a knowledge point are left out, so the counts can add up to less than the
    // number of problems.
    for (const QString& name : knowledgeNameArr())
        counts[name] = int(std::ranges::count(m_problemArr, name, &KWPracticeProblemViewModel::knowledgeName));
    return counts;
}

DifficultyCounts KWPracticeViewModel::difficultDegreeArr() const
{
    return countByDifficulty([](int) { return true; });
}

MasteryLevels KWPracticeViewModel::levelBeforeDict() const
{
    MasteryLevels levels;
    for (const KWPracticeProblemViewModel& problem : m_problemArr)
        enterLevel(levels, problem.knowledgeName, problem.problemModel.levelBefore);
    return levels;
}

// Checks isMarked but never starts the marking itself. Take a rightly answered choice with known
// letters whose analysis says 0: its record holds 0 at first, and 1 once problemResultArr, for
// example, has run.
QList<KWPracticeProblemAnswerModel> KWPracticeViewModel::answerArr() const
{
    QList<KWPracticeProblemAnswerModel> answers;
    for (int index = 0; index < m_problemArr.size(); ++index) {
        answers.append({.practiceId = practiceId(),
                        .problemId = m_problemArr[index].problemModel.problemId,
                        .answers = m_problemArr[index].analysisModel.answers,
                        .startTime = 0,
                        .duration = 0,
                        .score = isMarked ? autoCheckSelection(index) : analysisScore(index)});
    }
    return answers;
}

bool KWPracticeViewModel::isRightAnswerWithIndex(int index) const
{
    // value() gives a default problem for an index outside the list, where the [] of
    // autoCheckSelection needs a valid one.
    const KWPracticeProblemViewModel problem = m_problemArr.value(index);
    return problem.isRightChoice(valuesOfType(problem.analysisModel.answers, "choice"));
}

QList<ProblemResult> KWPracticeViewModel::problemResultArr() const
{
    QList<ProblemResult> results;
    for (int index = 0; index < m_problemArr.size(); ++index)
        results.append(resultOf(index));
    return results;
}

QList<int> KWPracticeViewModel::wrongItemIndexArr() const
{
    return indexesWhere([this](int index) { return resultOf(index) != ProblemResult::Right; });
}

// Half a mark at index 10, an 8-point problem, gives 4. Calling this marks the run.
QList<float> KWPracticeViewModel::problemScoreArr() const
{
    QList<float> points;
    for (int index = 0; index < m_problemArr.size(); ++index)
        points.append(float(autoCheckSelection(index)) * pointsOfProblem(index));
    return points;
}

DifficultyCounts KWPracticeViewModel::difficultDegreeRightArr() const
{
    return countByDifficulty([this](int index) { return resultOf(index) == ProblemResult::Right; });
}

// Keyed by the names in the analyses, while levelBeforeDict takes those of the problems. The two
// can only be compared where the names agree.
MasteryLevels KWPracticeViewModel::levelAfterDict() const
{
    MasteryLevels levels;
    for (const KWPracticeProblemAnalysisModel& analysis : m_analysisArr)
        enterLevel(levels, analysis.knowledgeName, analysis.levelAfter);
    return levels;
}

QString KWPracticeViewModel::answerString() const
{
    QJsonArray records;
    for (const KWPracticeProblemAnswerModel& answer : answerArr()) {
        // An id that is not a decimal number is written as 0.
        records.append(QJsonObject{{"startTime", field::toJson(answer.startTime)},
                                   {"duration", field::toJson(answer.duration)},
                                   {"score", field::toJson(answer.score)},
                                   {"id", answer.problemId.toLongLong()},
                                   {"answers", field::toJson(answer.answers)}});
    }
    return QString::fromUtf8(Json(records).serialized());
}

// Without any exam the result is -1 too, while a stored subject without a percentage gives 0. Both
// lie below 0.25, so practiceContent then uses weakAdvice.
double KWPracticeViewModel::singleRank() const
{
    const auto exam = KWScoreRankService::fetchNewestExam();
    const auto subject =
        exam ? KWSubjectScoreModel::firstWithCriteria("where examId = ? AND subject = ?", {exam->examId, m_subjectName})
             : std::nullopt;
    return subject ? subject->gradeDefeatPercent.value_or(0) : -1;
}

qint64 KWPracticeViewModel::weakKnowleddeNumber() const
{
    return KWKnowledgePointModel::count("where subject = ?", {m_subjectName});
}

QString KWPracticeViewModel::practiceContent() const
{
    const Advice advice = adviceFor(float(singleRank()), simpleLostPoint, middleLostPoint, hardLostPoint);
    const QString teacherPart = m_praticeType == PracticeType::Tutoring
                                    ? format::fill("%@老师根据孩子的成绩情况推送了提分练习，", m_tutorModel.teacherName)
                                    : QString();
    return advice.judgement + teacherPart + format::fill(advice.closing, knowledgeNameArr().join("、"));
}

QString KWPracticeViewModel::resultContent() const
{
    const MasteryLevels before = levelBeforeDict();
    const MasteryLevels after = levelAfterDict();
    QStringList improved = knowledgeNameArr();
    // Only a real rise counts: 3 to 3.5 stays, 3 to 3 goes. Both hashes are const, so looking up a
    // missing name reads 0 and inserts nothing; a point that no analysis names is therefore
    // dropped.
    improved.removeIf([&](const QString& name) { return before[name] >= after[name]; });
    if (improved.isEmpty())
        return "本次练习并没有取得理想的效果，您孩子的知识点掌握情况没有明显提升，但是熟能生巧，对于顽固的敌人更要一遍"
               "遍的发起进攻！再来练习一次吧！";
    return format::fill("经过本次练习后，你的孩子对%@的掌握有所提升，学习水平又进一步，成为学霸指日可待！",
                        improved.join("、"));
}

double KWPracticeViewModel::autoCheckSelection(int index) const
{
    // Set before any score is worked out, so a single call for one problem switches all the
    // records of answerArr to the marks.
    isMarked = true;
    const KWPracticeProblemViewModel& problem = m_problemArr[index];
    // A choice is marked here as all or nothing, and its analysis score is ignored. Without known
    // right letters there is nothing to compare with, so it is scored like a problem of another
    // type.
    if (problem.isChoice() && !problem.rightLetters().isEmpty())
        return isRightAnswerWithIndex(index) ? 1 : 0;
    return analysisScore(index);
}

double KWPracticeViewModel::analysisScore(int index) const
{
    // No answer earns no points, whatever the analysis says.
    const KWPracticeProblemAnalysisModel& analysis = m_problemArr[index].analysisModel;
    return analysis.answers.isEmpty() ? 0 : analysis.score.value_or(0);
}

ProblemResult KWPracticeViewModel::resultOf(int index) const
{
    // Whatever is neither exactly 1 nor exactly 0 counts as half right, so 0.3 and 0.9 give the
    // same result.
    const auto score = float(autoCheckSelection(index));
    return score == 1 ? ProblemResult::Right : score == 0 ? ProblemResult::Wrong : ProblemResult::HalfRight;
}

// The indexes come out in ascending order. The predicate runs once for each problem, and one that
// calls resultOf marks the run on the way.
QList<int> KWPracticeViewModel::indexesWhere(const std::function<bool(int)>& holds) const
{
    QList<int> indexes;
    for (int index = 0; index < m_problemArr.size(); ++index) {
        if (holds(index))
            indexes.append(index);
    }
    return indexes;
}

DifficultyCounts KWPracticeViewModel::countByDifficulty(const std::function<bool(int)>& counts) const
{
    DifficultyCounts counters{};
    for (const int index : indexesWhere(counts)) {
        // Difficulties run from 1 to 5 and the counters from 0, so a 3 raises counters[2]. A value
        // outside that range is skipped, which keeps the index within the array.
        if (const int degree = m_problemArr[index].difficultDegree; degree >= 1 && degree <= std::ssize(counters))
            ++counters[degree - 1];
    }
    return counters;
}
