/*
 * Runs the question analysis functions against queued replies and a real record store. A test
 * queues a reply for one path, calls the function with the callbacks of an Outcome, and then reads
 * the stored rows back through the fetch functions. Reply and store are thus checked together:
 * what a reply replaces, what it merges into an existing row and what it must leave alone. Rows
 * written by one step are the starting point of the next within a test, so the order of the steps
 * matters. The point statistics are the exception: they are returned to the caller and depend on a
 * stored subject result for their judgement.
 */
#include "app/db/FMDatabaseManager.h"
#include "question/model/KWQuestionAnalysisService.h"
#include "score/model/KWSubjectScoreModel.h"
#include "support/ServiceTest.h"

using namespace KWQuestionAnalysisService;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A reply is queued by path, so each constant must match the path that the function under test
// requests.
constexpr auto analysedExams = "/v1/analysis/list";
constexpr auto items = "/mapi/v1/analysis/items";
constexpr auto detail = "/v1/analysis/question";
constexpr auto statistics = "/v1/analysis/question-stat";

class QuestionService : public ServiceTest {
protected:
    QuestionService()
    {
        // The tests read and write rows of these classes directly, the subject result included, so
        // they are registered before a test body runs.
        FMDatabaseManager::registerClasses<KWQAExamInfoModel, KWQASubjectsModel, KWQAQuestionModel,
                                           KWSubjectScoreModel>();
        signIn();
    }

    testing::AssertionResult listQuestions(const QString& subject, const QString& examId, const QByteArray& data)
    {
        // Queued for one request only; a second call needs its own reply.
        service.once(items).answerData(json(data).value());
        const Outcome<> outcome;
        getQuestionListWithSubject(subject, examId, outcome.success(), outcome.failure());
        return outcome.succeeds();
    }

    // Takes a JSON value instead of text so that a test can also pass Undefined, which stands for
    // a reply without data.
    testing::AssertionResult fetchDetail(const QString& questionId, const QJsonValue& data)
    {
        service.once(detail).answerData(data);
        const Outcome<> outcome;
        getQuestionDetailInfoWithPaperId("p1", questionId, outcome.success(), outcome.failure());
        return outcome.succeeds();
    }

    QuestionStat statOf(const QByteArray& data)
    {
        service.once(statistics).answerData(json(data).value());
        const Outcome<QuestionStat> outcome;
        getQuestionStatWithPaperId("p1", outcome.success(), outcome.failure());
        EXPECT_TRUE(outcome.succeeds());
        // An EXPECT does not stop the helper, and a fatal ASSERT cannot be used in a function that
        // returns a value. If success was not called there is no value to read, so an empty
        // statistic lets the test go on and report.
        return outcome.callCount() ? outcome.value() : QuestionStat();
    }

    static QStringList namesOf(const QList<KWQAQuestionModel>& questions)
    {
        QStringList names;
        for (const KWQAQuestionModel& question : questions)
            names << question.name;
        return names;
    }

    // One question with full marks and one with none, together 5 of 17 points. isWrong comes once
    // as a boolean and once as the number 1, and both forms must be understood. The xbAnswer of
    // the first is there to show that a list reply does not fill that field.
    static constexpr auto twoQuestions = R"([
        {"paperId": "p1", "questionId": "q1", "name": "第1题", "score": 5, "realScore": 5, "isWrong": false,
         "picture": "http://pic/q1.png", "xbAnswer": ["http://not/taken.png"]},
        {"paperId": "p1", "questionId": "q2", "name": "第2题", "score": 12, "realScore": 0, "isWrong": 1}])";
};

} // namespace

// Exam id 1 comes twice in the reply, each time with a different subject, to show how subjects are
// joined to exams.
TEST_F(QuestionService, StoresTheAnalysedExamsAndReadsThemBackNewestLast)
{
    service.once(analysedExams)
        .answerData(json(R"([
        {"examId": "1", "time": "2026-09-01", "type": 1,
         "subjects": [{"subject": "数学", "paperId": "11", "examId": "other", "realScore": 96.5, "visible": 2}]},
        {"examId": "2", "time": "2026-11-10", "type": 3},
        {"examId": "1", "subjects": [{"subject": "英语", "paperId": "12"}]}])")
                        .value());
    const Outcome<> outcome;
    getAnalysisListSuccess(outcome.success(), outcome.failure());
    ASSERT_TRUE(outcome.succeeds());

    const QList<KWQAExamInfoModel> exams = fetchExamInfosFromDB();
    ASSERT_EQ(exams.size(), 3);
    EXPECT_EQ(exams[1].examId, "2");
    EXPECT_THAT(exams[1].subjectsArray, IsEmpty());
    // Subjects are looked up by exam id, not by the entry they came in. Both rows with id 1
    // therefore show paper 11 from the first entry and paper 12 from the third.
    for (const KWQAExamInfoModel& sameId : {exams[0], exams[2]}) {
        ASSERT_EQ(sameId.subjectsArray.size(), 2);
        EXPECT_EQ(sameId.subjectsArray[0].subjectName, "数学");
        EXPECT_EQ(sameId.subjectsArray[0].examId, "1") << "the exam's, not the subject's own";
        EXPECT_EQ(sameId.subjectsArray[0].reportType, 2);
        EXPECT_EQ(sameId.subjectsArray[1].paperId, "12");
    }

    // Success without data changes nothing: the three exams stay stored.
    service.once(analysedExams).answerData(QJsonValue::Undefined);
    const Outcome<> withoutData;
    getAnalysisListSuccess(withoutData.success(), withoutData.failure());
    ASSERT_TRUE(withoutData.succeeds());
    EXPECT_EQ(fetchExamInfosFromDB().size(), 3);

    // The noData code is reported as a failure, yet it also empties the store, subjects included.
    // Compare the reply above, which succeeds and keeps the rows.
    service.once(analysedExams).failWith(KWReplyCode::noData);
    const Outcome<> noData;
    getAnalysisListSuccess(noData.success(), noData.failure());
    ASSERT_TRUE(noData.fails());
    EXPECT_THAT(fetchExamInfosFromDB(), IsEmpty());
    EXPECT_THAT(KWQASubjectsModel::listAllObjects(), IsEmpty());
}

TEST_F(QuestionService, ReplacesOneSubjectsQuestionsAndReadsAllOrOnlyTheWrongOnes)
{
    ASSERT_TRUE(listQuestions("数学", "e1", twoQuestions));
    // The second subject reuses question id q1 in the same exam, so the checks below would show it
    // if one list overwrote the other.
    ASSERT_TRUE(listQuestions("英语", "e1", R"([{"paperId": "p2", "questionId": "q1", "name": "英1", "isWrong": 1}])"));
    // The last argument asks for all questions when true and for the wrong ones alone when false.
    EXPECT_THAT(namesOf(fetchQuestionListFromDBWithSubjectName("数学", "e1", true)), ElementsAre("第1题", "第2题"));
    EXPECT_THAT(namesOf(fetchQuestionListFromDBWithSubjectName("数学", "e1", false)), ElementsAre("第2题"));
    const KWQAQuestionModel first = fetchQuestionListFromDBWithSubjectName("数学", "e1", true)[0];
    EXPECT_EQ(std::tuple(first.subject, first.examId, first.xbAnswer), std::tuple("数学", "e1", ""))
        << "a list reply's top answers are not taken";
    // Points earned, then full marks: 5 + 0 = 5 and 5 + 12 = 17. An exam without stored questions
    // gives an empty list instead of two zeros.
    EXPECT_THAT(fetchScoreSummaryWithSubjectName("数学", "e1"), ElementsAre(5, 17));
    EXPECT_THAT(fetchScoreSummaryWithSubjectName("数学", "e2"), IsEmpty());

    // An empty list still replaces: the subject's old questions go, while those of the other
    // subject in the same exam stay.
    ASSERT_TRUE(listQuestions("数学", "e1", "[]"));
    EXPECT_THAT(fetchQuestionListFromDBWithSubjectName("数学", "e1", true), IsEmpty());
    EXPECT_THAT(namesOf(fetchQuestionListFromDBWithSubjectName("英语", "e1", false)), ElementsAre("英1"));
    // The subject name is matched as a plain value, so quotes and operators in it select no rows.
    EXPECT_THAT(fetchQuestionListFromDBWithSubjectName("' or 1 = 1 --", "e1", true), IsEmpty());
}

TEST_F(QuestionService, CompletesAStoredQuestionWithItsDetailEvenWithoutTheChildsAnswer)
{
    ASSERT_TRUE(listQuestions("数学", "e1", twoQuestions));
    ASSERT_TRUE(fetchDetail("q2", json(R"({"name": "第2题（解答）", "picture": "http://pic/q2.png", "type": 1,
        "xbAnswer": ["http://pic/a.png", "http://pic/b.png"], "gradeNum": 400, "gradeScore": 2160,
        "gradeManfen": 12, "classNum": 45, "classScore": 253.8, "classManfen": 1})")
                                      .value()));
    const std::optional<KWQAQuestionModel> blank = fetchQuestionDetailInfoFromDBWithPaperId("p1", "q2");
    ASSERT_TRUE(blank) << "a question left blank is found all the same";
    EXPECT_EQ(blank->name, "第2题（解答）");
    EXPECT_EQ(blank->picture, "http://pic/q2.png");
    EXPECT_EQ(blank->xbAnswer, "http://pic/a.png,http://pic/b.png");
    EXPECT_EQ(blank->type, AnswerType::Pictures);
    EXPECT_EQ(std::tuple(blank->gradeNum, blank->classScore), std::tuple(400, 253.8));
    // The detail reply carries none of these three, so they must survive from the list reply.
    EXPECT_EQ(std::tuple(blank->score, blank->realScore, blank->isWrong), std::tuple(12, 0, true));
    EXPECT_TRUE(blank->myAnswer.isNull());

    // The second detail leaves out picture and type and sends an empty xbAnswer. The two missing
    // keys reset their fields, but the empty list keeps the answers stored before.
    ASSERT_TRUE(
        fetchDetail("q2", json(R"({"name": "第2题", "xbAnswer": [], "myAnswer": "http://pic/mine.png"})").value()));
    const KWQAQuestionModel answered = fetchQuestionDetailInfoFromDBWithPaperId("p1", "q2").value();
    EXPECT_EQ(answered.xbAnswer, "http://pic/a.png,http://pic/b.png") << "an empty list keeps them";
    EXPECT_EQ(answered.myAnswer, "http://pic/mine.png");
    EXPECT_TRUE(answered.picture.isEmpty()) << "a missing key clears its field";
    EXPECT_EQ(answered.type, AnswerType::Unknown);

    ASSERT_TRUE(fetchDetail("q1", QJsonValue::Undefined)) << "a reply without data still succeeds";
    EXPECT_EQ(fetchQuestionDetailInfoFromDBWithPaperId("p1", "q1"),
              fetchQuestionListFromDBWithSubjectName("数学", "e1", true)[0]);
    EXPECT_EQ(fetchQuestionDetailInfoFromDBWithPaperId("p1", "q1")->picture, "http://pic/q1.png")
        << "and keeps the row as it was";

    // A detail only completes a stored question. For an unknown id the call succeeds but no row is
    // created.
    ASSERT_TRUE(fetchDetail("unknown", json(R"({"name": "x"})").value()));
    EXPECT_FALSE(fetchQuestionDetailInfoFromDBWithPaperId("p1", "unknown"));

    // A failed request leaves the row as the last successful detail wrote it.
    service.once(detail).failWith(500);
    const Outcome<> failed;
    getQuestionDetailInfoWithPaperId("p1", "q2", failed.success(), failed.failure());
    ASSERT_TRUE(failed.fails());
    EXPECT_EQ(fetchQuestionDetailInfoFromDBWithPaperId("p1", "q2")->myAnswer, "http://pic/mine.png");
}

TEST_F(QuestionService, SumsThePointsLostByDifficultyAndJudgesThemByTheChildsPlaceInTheGrade)
{
    // Rates of 0.45 and 0.75 are middle, 0 / 0 too; a rate with no full marks is infinite and so simple.
    const QByteArray stats = R"({"questionStats": [
        {"gradeNum": 10, "gradeScore": 45, "score": 10, "realScore": 6},
        {"gradeNum": 10, "gradeScore": 75, "score": 10, "realScore": 8.5},
        {"gradeNum": 10, "gradeScore": 44, "score": 10, "realScore": 0},
        {"gradeNum": 0, "gradeScore": 0, "score": 2, "realScore": 1},
        {"gradeNum": 10, "gradeScore": 5, "score": 0, "realScore": 0},
        {"gradeNum": 10, "gradeScore": 80, "score": 10, "realScore": 7}],
        "questionDetails": [{"questionType": "选择题", "score": 40, "realScore": 30}]})";
    // The rate is gradeScore / (gradeNum * score), and the loss is score - realScore. Middle takes
    // 0.45, 0.75 and 0 / 0 with 4 + 1.5 + 1 = 6.5; hard takes 0.44 with 10; simple takes 0.8 with
    // 3 and the infinite rate with 0.
    QuestionStat stat = statOf(stats);
    EXPECT_EQ(std::tuple(stat.simpleLostScore, stat.middleLostScore, stat.hardLostScore), std::tuple(3, 6.5, 10));
    EXPECT_EQ(stat.judge, "") << "without the child's result in the paper";
    ASSERT_EQ(stat.questionDetails.size(), 1);
    EXPECT_EQ(stat.questionDetails[0].questionType, "选择题");

    const QString hint = "你可以让孩子使用Quillmark试题解析或错题本看到每道题的难度和同学的得分率哦，快去试试吧。";
    KWSubjectScoreModel result;
    result.paperId = "p1";
    result.subject = "数学";
    result.insertOrReplace();
    // Changes the one stored result of paper p1 and asks for the statistics again, so each call
    // judges the same kind of reply at another place in the grade.
    const auto judgeAt = [&](std::optional<float> defeated, const QByteArray& data) {
        result.gradeDefeatPercent = defeated;
        EXPECT_TRUE(result.update());
        return statOf(data).judge;
    };
    EXPECT_EQ(judgeAt(0.85f, stats),
              "你孩子的数学成绩非常优秀，错的基础题通常是因为不重视或者不细心造成的，他都不会的难题能对的人也不多。" +
                  hint);
    // Just under a quarter already gets the weak text, and a result without a percentage gets it
    // too.
    EXPECT_TRUE(judgeAt(0.2499f, stats).startsWith("你孩子本科成绩比较弱")) << judgeAt(0.2499f, stats).toStdString();
    EXPECT_TRUE(judgeAt({}, stats).startsWith("你孩子本科成绩比较弱"));
    // In the middle of the grade the largest loss decides, here hard with 10 against 6.5 and 3.
    // Without any loss only the hint remains.
    EXPECT_TRUE(judgeAt(0.5f, stats).startsWith("你孩子的难题失分最多"));
    EXPECT_EQ(judgeAt(0.5f, R"({"questionStats": []})"), hint);
    // The rates 0.1 and 0.6 make one question hard and one middle. Both lose 2 points, so no
    // difficulty leads and only the hint is given.
    EXPECT_EQ(judgeAt(0.5f, R"({"questionStats": [{"gradeNum": 10, "gradeScore": 10, "score": 10, "realScore": 8},
        {"gradeNum": 10, "gradeScore": 60, "score": 10, "realScore": 8}]})"),
              hint)
        << "a tie for the largest loss";
    EXPECT_THAT(statOf(R"({"questionStats": []})").questionDetails, IsEmpty());

    // Inserting the same model again leaves two results for p1. The judgement needs exactly one,
    // so it is dropped.
    result.insertOrReplace();
    EXPECT_EQ(statOf(stats).judge, "") << "with two results of the paper";
}
