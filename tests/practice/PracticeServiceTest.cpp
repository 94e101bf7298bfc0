/*
 * Runs the practice calls against a service the tests control and checks three things: what the
 * callbacks receive, what the record tables then hold and which requests went out. A test that
 * needs a particular reply queues it with answerOnce before the call, since the next request to
 * that endpoint uses it up. Without a queued reply the service answers with data of its own, and
 * several tests first assert that this data is large enough to prove something. ask and
 * refreshesWeakPoints hide the callbacks, while tests that need the error or the number of calls
 * hold an Outcome themselves. The last test moves a single record on and needs neither service nor
 * database.
 */
#include "launch/RecordClasses.h"
#include "practice/RunBuilder.h"
#include "practice/model/KWPracticeHistoryModel.h"
#include "report/model/KWKnowledgePointModel.h"
#include "score/model/KWExamModel.h"
#include "support/ServiceTest.h"

using namespace KWPracticeService;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

constexpr auto weakKnowledges = "/v1/practices/weak-knowledges";
constexpr auto practiceList = "/v1/practices/specifics/list";
constexpr auto questionStat = "/v1/analysis/question-stat";

// Collects one value from each record, in order. std::invoke lets the field be a pointer to a data
// member as well as a lambda.
template<class Records, class Field>
auto each(const Records& records, Field field)
{
    // Reading through a member pointer yields a reference, which a QList cannot hold, so decay
    // turns it into the plain value type.
    QList<std::decay_t<std::invoke_result_t<Field, typename Records::value_type>>> values;
    for (const auto& record : records)
        values.append(std::invoke(field, record));
    return values;
}

class PracticeServiceTest : public ServiceTest {
protected:
    PracticeServiceTest()
    {
        registerRecordClasses();
        signIn();
    }

    void answerOnce(const QString& endpoint, const QByteArray& data)
    {
        service.once(endpoint).answerData(json(data).value());
    }

    /// Calls the service with its leading arguments and waits for the success.
    template<class Result, class Call, class... Arguments>
    Result ask(Call call, Arguments... arguments)
    {
        const Outcome<Result> outcome;
        call(arguments..., outcome.success(), outcome.failure());
        // EXPECT and not ASSERT, because ASSERT leaves with a bare return and so does not compile
        // in a function that returns a value.
        EXPECT_TRUE(outcome.succeeds());
        return outcome.value();
    }

    // Hands the result back instead of asserting it, so that a test can demand the failure as well
    // as the success.
    testing::AssertionResult refreshesWeakPoints()
    {
        const Outcome<> outcome;
        getWeakKnowledgesWithSuccess(outcome.success(), outcome.failure());
        return outcome.succeeds();
    }

    QList<KWPracticeModel> practices() { return ask<QList<KWPracticeModel>>(getPracticeListWithSuccess); }
    QList<KWTutorModel> tutorings() { return ask<QList<KWTutorModel>>(getTutorListWithSuccess); }
};

} // namespace

TEST_F(PracticeServiceTest, OnlyAReplyWithSubjectsReplacesTheWeakPoints)
{
    ASSERT_TRUE(refreshesWeakPoints());
    // More than two points must be stored at first, or the count of two further down would not
    // prove that the old ones were replaced.
    ASSERT_GT(KWKnowledgePointModel::count(), 2);

    // The inner "subject": "x" must lose to the name of the enclosing entry. The nameless entry
    // still stores its point, and 化学 has no point to store.
    answerOnce(weakKnowledges, R"([{"subject": "物理", "knowledges": [{"id": 7, "name": "浮力", "subject": "x"}]},
                                   {"subject": "", "knowledges": [{"id": 8, "name": "无主"}]}, {"subject": "化学", "knowledges": []}])");
    ASSERT_TRUE(refreshesWeakPoints());
    EXPECT_THAT(each(KWKnowledgePointModel::listAllObjects(), &KWKnowledgePointModel::subject),
                ElementsAre("物理", ""));
    // The account's list follows other rules than the table: 化学 is in it without any points, and
    // the empty name is left out.
    EXPECT_THAT(account().weakKnowledgePointSubjects, ElementsAre("物理", "化学"));

    // An empty list is a success that keeps the two stored points but empties the list of
    // subjects, which is then not refilled from the table.
    answerOnce(weakKnowledges, "[]");
    ASSERT_TRUE(refreshesWeakPoints());
    EXPECT_EQ(KWKnowledgePointModel::count(), 2);
    EXPECT_THAT(fetchWeakSubjects(), IsEmpty());
}

TEST_F(PracticeServiceTest, APointMayLeaveOutItsIdButASubjectWithoutItsListOfPointsKeepsThemAll)
{
    ASSERT_TRUE(refreshesWeakPoints());
    // Joins the fields into one string per point, so that a single comparison notices a changed
    // value, a lost point or a new order.
    const auto storedPoints = [] {
        return each(KWKnowledgePointModel::listAllObjects(), [](const KWKnowledgePointModel& point) {
            return point.subject + ' ' + point.knowledgeId + ' ' + point.name;
        });
    };
    const QStringList stored = storedPoints();
    const QStringList subjects = fetchWeakSubjects();
    ASSERT_GT(stored.size(), 2);
    // The replies cover entries that are no objects and a list of points that is absent, null or
    // an object. In the fourth, 语文 is well formed and 数学 is not: the whole reply has to be
    // refused, not just its second half.
    for (const char* reply :
         {R"([{}])", R"([{"subject": "语文", "knowledges": null}])", R"([{"subject": "语文"}])",
          R"([{"subject": "语文", "knowledges": [{"id": 1}]}, {"subject": "数学"}])", R"([1, "x", null])",
          R"([{"subject": "语文", "knowledges": {}}])", R"([{"subject": "语文", "knowledges": [1, "x", null]}])"}) {
        answerOnce(weakKnowledges, reply);
        // A refused reply must report failure and leave both the table and the subjects as they
        // were, so nothing may be written before the last entry has been checked.
        EXPECT_FALSE(refreshesWeakPoints()) << reply;
        EXPECT_EQ(storedPoints(), stored) << reply;
        EXPECT_EQ(fetchWeakSubjects(), subjects) << reply;
    }

    // A member of another kind leaves its field unset and keeps its point.
    answerOnce(weakKnowledges, R"([{"subject": {"name": "语文"}, "knowledges": [{"id": 1, "score": "七分"}]}])");
    ASSERT_TRUE(refreshesWeakPoints());
    const QList<KWKnowledgePointModel> kept = KWKnowledgePointModel::listAllObjects();
    ASSERT_EQ(kept.size(), 1);
    // The number 1 arrives as the text "1", and the score "七分" is no number and stays unset. A
    // null QString equals "", so this comparison does not tell an unset subject from an empty one.
    EXPECT_EQ(std::tuple(kept[0].subject, kept[0].knowledgeId, kept[0].score), std::tuple("", "1", std::nullopt));
    EXPECT_THAT(fetchWeakSubjects(), IsEmpty());

    answerOnce(weakKnowledges, R"([{"subject": "语文", "knowledges": [{"name": "修辞", "score": 3}, {"id": 9}]}])");
    ASSERT_TRUE(refreshesWeakPoints());
    const QList<KWKnowledgePointModel> points = KWKnowledgePointModel::listAllObjects();
    ASSERT_EQ(points.size(), 2);
    // isNull and not isEmpty: an id that was left out must stay distinguishable from an empty one.
    EXPECT_TRUE(points[0].knowledgeId.isNull());
    EXPECT_EQ(std::tuple(points[0].subject, points[0].name, points[0].score), std::tuple("语文", "修辞", 3.0));
    EXPECT_EQ(points[1].knowledgeId, "9");
    // SQL's count of a column skips NULL. One out of two rows therefore shows that the absent id
    // was stored as NULL and not as an empty string.
    const auto counted =
        KWKnowledgePointModel::excuteQueryWithSql("select count(knowledgeId) from KWKnowledgePointModel");
    EXPECT_EQ(counted.value(0)["count(knowledgeId)"].integer(), 1);
    EXPECT_THAT(fetchWeakSubjects(), ElementsAre("语文"));
}

TEST_F(PracticeServiceTest, WeakSubjectsComeFromTheStoreUntilTheCurrentChildsHaveArrived)
{
    answerOnce(weakKnowledges,
               R"([{"subject": "英语", "knowledges": [{"id": 1}, {"id": 2}]}, {"subject": "化学", "knowledges": []},
                                   {"subject": "", "knowledges": [{"id": 3}]}, {"subject": "数学", "knowledges": [{"id": 4}]}])");
    ASSERT_TRUE(refreshesWeakPoints());
    // Straight after the reply the subjects keep its order and include 化学, which has no points.
    EXPECT_THAT(fetchWeakSubjects(), ElementsAre("英语", "化学", "数学"));

    switchToChild(1);
    // The second child must not see the first one's subjects before its own have arrived.
    EXPECT_THAT(fetchWeakSubjects(), IsEmpty());
    ASSERT_TRUE(refreshesWeakPoints());
    signIn();
    // Back at the first child, the subjects are derived from its stored points, which the other
    // child's refresh has left alone. 英语 has two points but appears once, 化学 had none and is gone,
    // and the nameless subject is skipped.
    EXPECT_THAT(fetchWeakSubjects(), ElementsAre("英语", "数学"));
}

TEST_F(PracticeServiceTest, ListsGiveRunsTheirPhasesAndSubjects)
{
    // Both lists get the same entries, so that the differences below come from the kind of run
    // alone. 1.0 has to count as the status 1.
    const QByteArray entries = R"([{"practiceId": 5, "subject": 2, "submitStatus": 1.0},
                                   {"practiceId": 6, "subject": 11, "submitStatus": 0, "correctStatus": 1},
                                   {"practiceId": 7, "subject": -1, "submitStatus": 2}, {"practiceId": 8}])";
    answerOnce(practiceList, entries);
    answerOnce("/v1/practices/mentorings/list", entries);
    const QList<KWPracticeModel> own = practices();
    const QList<KWTutorModel> assigned = tutorings();

    // A run of the child's own is in phase 3 if submitStatus is 1 and otherwise in phase 2;
    // correctStatus plays no part. An assigned run is in phase 3 if correctStatus is 1, in phase 2
    // if submitStatus is 1 and otherwise in phase 1.
    EXPECT_THAT(each(own, &KWPracticeModel::phase), ElementsAre(3, 2, 2, 2));
    EXPECT_THAT(each(assigned, &KWTutorModel::phase), ElementsAre(2, 3, 1, 1));
    // The numbers 11 and -1 both fall back to 其他, while an entry without a subject becomes 全部.
    EXPECT_THAT(each(own, &KWPracticeModel::subject), ElementsAre("数学", "其他", "其他", "全部"));
    EXPECT_EQ(each(assigned, &KWTutorModel::subject), each(own, &KWPracticeModel::subject));
    EXPECT_EQ(assigned[0].tutorId, "5");
    // Assigned runs are handed over but not stored, unlike the child's own.
    EXPECT_EQ(KWTutorModel::count(), 0);
}

TEST_F(PracticeServiceTest, AListReplacesTheStoredRuns)
{
    // The list is fetched twice, so that one which was added to the stored runs instead of
    // replacing them would show up as duplicates.
    practices();
    const QList<KWPracticeModel> runs = practices();
    ASSERT_FALSE(runs.isEmpty());
    EXPECT_EQ(KWPracticeModel::listAllObjects(), runs);

    // "data" that is no list replaces nothing, and the runs handed over are the stored ones.
    for (const QJsonValue& data : {QJsonValue(QJsonValue::Undefined), QJsonValue(), QJsonValue("x"), QJsonValue(12),
                                   QJsonValue(QJsonObject{{"practices", QJsonArray()}})}) {
        service.once(practiceList).answerData(data);
        EXPECT_THAT(each(practices(), &KWPracticeModel::practiceId),
                    UnorderedElementsAreArray(each(runs, &KWPracticeModel::practiceId)));
        EXPECT_EQ(KWPracticeModel::count(), runs.size());
    }

    // An empty list is still a list: unlike the values above, it does clear the table.
    answerOnce(practiceList, "[]");
    practices();
    EXPECT_EQ(KWPracticeModel::count(), 0);
}

TEST_F(PracticeServiceTest, AFailedWriteIsAFailure)
{
    // With the database closed the replies cannot be stored, and each call has to report that as a
    // failure even though the service has answered.
    FMDatabaseManager::close();
    const Outcome<QList<KWPracticeModel>> list;
    getPracticeListWithSuccess(list.success(), list.failure());
    EXPECT_TRUE(list.fails());
    EXPECT_FALSE(refreshesWeakPoints());
}

TEST_F(PracticeServiceTest, ARunIsBegunStoredAndHandedIn)
{
    const Outcome<KWPracticeModel, ProblemList> begun;
    startPracticeProblemWithSubject("物理", begun.success(), begun.failure());
    ASSERT_TRUE(begun.succeeds());
    // The subject's name travels as its number, 物理 as 4.
    EXPECT_EQ(service.lastRequest().parameters, (QMap<QString, QString>{{"subject", "4"}, {"deviceType", "2"}}));
    EXPECT_THAT(KWPracticeModel::listAllObjects(), ElementsAre(begun.value()));
    // A run just begun is in phase 1. Once it comes back in a list it is in phase 2, because for
    // these runs the list knows only the phases 2 and 3.
    EXPECT_EQ(begun.value().phase, 1);
    EXPECT_EQ(begun.value<1>().size(), begun.value().totalCount);
    EXPECT_EQ(practices().first().phase, 2);

    const QString id = begun.value().practiceId;
    const QString tutorId = tutorings().first().tutorId;
    // Forgets the requests made so far, so that the paths compared below are those of the three
    // posts alone.
    service.clearRequests();
    const Outcome<> answered, handedIn, tutored;
    postPracticeAnswerWithPracticeId(id, {{"answers", "[]"}}, answered.success(), answered.failure());
    ASSERT_TRUE(answered.succeeds());
    EXPECT_EQ(service.lastRequest()["answers"], "[]");
    // The overload without parameters hands in the whole run at its bare path, whereas the one
    // above sends answers to "/response".
    postPracticeAnswerWithPracticeId(id, handedIn.success(), handedIn.failure());
    ASSERT_TRUE(handedIn.succeeds());
    postTutorAnswerWithTutorId(tutorId, tutored.success(), tutored.failure());
    ASSERT_TRUE(tutored.succeeds());
    EXPECT_THAT(requestedPaths(),
                ElementsAre("/v1/practices/specifics/" + id + "/response", "/v1/practices/specifics/" + id,
                            "/v1/practices/mentorings/" + tutorId + "/response"));
    EXPECT_EQ(practices().first().phase, 3);
    // A tutoring run stops at phase 2 here, since posting its answer submits it but does not mark
    // it.
    EXPECT_EQ(tutorings().first().phase, 2);
}

TEST_F(PracticeServiceTest, MarkingHereAgreesWithTheServiceOnEveryFinishedRun)
{
    // Marks a run locally from its problems and analyses and counts the right ones, for comparison
    // with the count the service gives.
    const auto rightCount = [](const ProblemList& problems, const AnalysisList& analyses) {
        KWPracticeViewModel run(PracticeType::SelfPractice);
        run.setProblemArr(getPracticeProblemViewModelsWithProblemModels(problems));
        run.setAnalysisArr(analyses);
        return run.problemResultArr().count(ProblemResult::Right);
    };
    for (const int child : {0, 1}) {
        switchToChild(child);
        for (const KWPracticeModel& run : practices()) {
            // Runs in other phases are skipped, so the loops alone would also pass if no run had
            // been reported.
            if (run.phase != PracticeRun::Reported)
                continue;
            EXPECT_EQ(rightCount(ask<ProblemList>(getPracticeProblemWithPracticeId, run.practiceId),
                                 ask<AnalysisList>(getPracticeAnalysisWithPracticeId, run.practiceId, true)),
                      run.rightCount);
        }
        for (const KWTutorModel& run : tutorings()) {
            if (run.phase != PracticeRun::Reported)
                continue;
            EXPECT_EQ(rightCount(ask<ProblemList>(getTutorProblemWithTutorId, run.tutorId),
                                 ask<AnalysisList>(getTutorAnalysisWithTutorId, run.tutorId, true)),
                      run.rightCount);
        }
    }
    // Shows that at least one run of each kind really was compared.
    EXPECT_FALSE(service.requests("/v1/practices/specifics/:id/analyses").isEmpty());
    EXPECT_FALSE(service.requests("/v1/practices/mentorings/:id/analyses").isEmpty());
}

TEST_F(PracticeServiceTest, AnUnreadableAnalysisKeepsItsPlace)
{
    answerOnce("/v1/practices/specifics/:id/analyses", R"([null, {"questionId": "b"}])");
    const auto analyses = ask<AnalysisList>(getPracticeAnalysisWithPracticeId, "a b", false);

    // The null becomes an empty analysis instead of being dropped. Otherwise "b" would move up to
    // the first place and be taken for the analysis of the wrong problem.
    EXPECT_THAT(each(analyses, &KWPracticeProblemAnalysisModel::problemId), ElementsAre("", "b"));
    // The space in the id has to be escaped in the path, and the argument false becomes
    // withObjs=0.
    EXPECT_EQ(service.lastRequest().target, "/v1/practices/specifics/a%20b/analyses?deviceType=2&withObjs=0");
}

TEST_F(PracticeServiceTest, LostPointsComeFromTheNewestPaperOfTheSubject)
{
    // The papers are listed from newest to oldest. 理科数学 has to count as 数学, or the oldest paper
    // would be picked.
    QList<KWSubjectScoreModel> papers{{.subject = "语文", .paperId = "chinese"},
                                      {.subject = "理科数学", .paperId = "newest"},
                                      {.subject = "数学", .paperId = "oldest"}};
    ASSERT_TRUE(KWSubjectScoreModel::replaceAll(papers));
    // Each question loses another power of two. The last two have the rates 0 ÷ 0 and infinity.
    QJsonArray questions;
    // With the losses 1, 2, 4, 8, 16 and 32 every sum can be split in one way only, so a wrong
    // total tells which question went into the wrong group.
    int lost = 1;
    // Out of 100 points the average rates are 44.9%, 45%, 75% and 75.1%, which pins both limits:
    // below 45% is hard, above 75% is simple, and the limits themselves are middle.
    for (const auto& [gradeScore, gradeNum] : {std::pair{449, 10}, {450, 10}, {750, 10}, {751, 10}, {0, 0}, {5, 0}}) {
        questions.append(
            QJsonObject{{"score", 100}, {"realScore", 100 - lost}, {"gradeScore", gradeScore}, {"gradeNum", gradeNum}});
        lost *= 2;
    }
    service.once(questionStat).answerData(QJsonObject{{"questionStats", questions}});

    const auto points = ask<LostPoints>(getReportLostPointWithSubject, "数学");
    EXPECT_EQ(service.lastRequest()["paperId"], "newest");
    // The rate 0 ÷ 0 counts as middle, adding 16, and the infinite one as simple, adding 32.
    EXPECT_EQ(std::tuple(points.hard, points.middle, points.simple), std::tuple(1, 2 + 4 + 16, 8 + 32));

    // Each subject has to be compared literally. As patterns, "%" would match every paper and "数_"
    // would match 数学, and the quotes must not become part of the query.
    for (const char* subject : {"物理", "", "%", "数_", "' or ''='"}) {
        const Outcome<LostPoints> outcome;
        getReportLostPointWithSubject(subject, outcome.success(), outcome.failure());
        ASSERT_EQ(outcome.callCount(), 1u) << subject;
        EXPECT_EQ(outcome.error().msg, "自己定义的容错处理");
    }
}

TEST_F(PracticeServiceTest, AdviceGoesByTheLatestRankAndThenByTheLostPoints)
{
    // Without a rank to go by, the advice is the one for weak results. A tutoring run adds the
    // teacher and the knowledge points, joined by 、.
    KWPracticeViewModel run = runOf({{.knowledge = "数列"}, {.knowledge = "向量"}}, PracticeType::Tutoring);
    EXPECT_EQ(run.practiceContent(),
              "您的孩子本科成绩比较弱，但提升空间很大，要从基础知识开始多花时间练习，一步一步扎实学习和练习。"
              "王老师根据孩子的成绩情况推送了提分练习，本次练习针对数列、向量知识点，先把基础夯实，树立自信心！");

    QList<KWExamModel> exams{{.examId = "latest"}, {.examId = "earlier"}};
    ASSERT_TRUE(KWExamModel::replaceAll(exams));
    run = runOf({rightChoice});
    // The lost points are given as simple, middle, hard. A rank from 0.85 up is excellent and one
    // below 0.25 is weak, whatever was lost. In between the largest loss decides, and a tie goes
    // to the easier group: {3, 3, 1} gives simple, {1, 3, 3} middle and no loss at all simple.
    const std::tuple<double, LostPoints, QString> cases[] = {
        {0.85, {0, 9, 0}, "本科成绩非常优秀"}, {0.849, {0, 9, 0}, "中等题失分最多"},
        {0.249, {0, 0, 9}, "本科成绩比较弱"},  {0.25, {1, 2, 3}, "难题失分最多"},
        {0.5, {3, 3, 1}, "简单题失分最多"},    {0.5, {1, 3, 3}, "中等题失分最多"},
        {0.5, {}, "简单题失分最多"},
    };
    for (const auto& [rank, lost, judgement] : cases) {
        // The first two scores are decoys with a rank of 1. Picking the wrong exam or the wrong
        // subject would give the excellent judgement in every case.
        QList<KWSubjectScoreModel> scores{{.examId = "earlier", .subject = "数学", .gradeDefeatPercent = 1},
                                          {.examId = "latest", .subject = "语文", .gradeDefeatPercent = 1},
                                          {.examId = "latest", .subject = "数学", .gradeDefeatPercent = rank}};
        ASSERT_TRUE(KWSubjectScoreModel::replaceAll(scores));
        run.setLostPoints(lost);
        EXPECT_TRUE(run.practiceContent().startsWith("您的孩子" + judgement)) << rank << judgement.toStdString();
        EXPECT_FALSE(run.practiceContent().contains("老师"));
    }
}

TEST_F(PracticeServiceTest, RecordsWithoutATableWorkOnceTheyAreGivenOne)
{
    // Reading a class that has no table yet gives an empty list.
    EXPECT_THAT(KWPracticeHistoryModel::listAllByMonth(), IsEmpty());
    // The classes are registered before the other database is opened, and their records can then
    // be written to it.
    FMDatabaseManager::registerClasses<KWPracticeHistoryModel, KWPracticeProblemAnswerModel>();
    ASSERT_TRUE(FMDatabaseManager::open(FMDatabaseManager::path() + "-other"));

    QList<KWPracticeHistoryModel> history{
        {.timeStamp = 12, .month = "10月"}, {.timeStamp = 25, .month = "11月"}, {.timeStamp = 21, .month = "11月"}};
    ASSERT_TRUE(KWPracticeHistoryModel::replaceAll(history));
    // Months and the entries within them run from newest to oldest: 25 and 21 for 11月, then 12 for
    // 10月.
    EXPECT_THAT(KWPracticeHistoryModel::listAllByMonth(),
                ElementsAre(ElementsAre(history[1], history[2]), ElementsAre(history[0])));

    QList<KWPracticeProblemAnswerModel> rows{{.answersTypesString = "choice,text", .answersValuesString = "A"}, {}};
    ASSERT_TRUE(KWPracticeProblemAnswerModel::replaceAll(rows));
    rows = KWPracticeProblemAnswerModel::listAllObjects();
    // The answers are rebuilt by pairing both strings by position. "text" has no second value and
    // keeps its type alone, and a row with neither string gives no answers.
    EXPECT_EQ(rows[0].answers, (AnswerItems{{.type = "choice", .value = "A"}, {.type = "text"}}));
    EXPECT_THAT(rows[1].answers, IsEmpty());
}

TEST(PracticeRecord, MovesOnOnlyFromItsFirstTwoPhases)
{
    // Phase 1 moves to 2 and 2 to 3, while 0 and 3 stay put. Only the first pair names its type,
    // which fixes the element type for the rest.
    for (const auto& [from, to] : {std::pair{0, 0}, {1, 2}, {2, 3}, {3, 3}}) {
        KWPracticeModel run{.phase = from};
        run.transitionToNextPhase();
        EXPECT_EQ(run.phase, to);
    }
}
