/*
 * The score and teacher services run here against a simulated service and a real database, without
 * any screen. A test prepares a reply, calls the service, and then compares what the callback
 * received with what the tables hold. Replies list the newest exam first, while callbacks hand the
 * exams over oldest first. Many cases turn on which replies may replace stored rows and which must
 * leave them alone.
 */
#include "ScoreFixtures.h"
#include "score/model/KWSchoolConfigModel.h"
#include "score/model/KWTeacherService.h"

using namespace KWScoreRankService;
using testing::ElementsAre;

namespace {

QStringList idsOf(const ExamList& exams)
{
    QStringList ids;
    for (const KWExamModel& exam : exams)
        ids.append(exam.examId);
    return ids;
}

class ScoreService : public ServiceTest {
protected:
    ScoreService()
    {
        // No application is launched here, so the fixture itself registers the classes whose
        // tables the tests use.
        FMDatabaseManager::registerClasses<KWExamModel, KWSubjectScoreModel, KWOtherClassIndexModel,
                                           KWSchoolConfigModel>();
        signIn();
    }

    // Runs one whole download and waits for it to settle. The outcome holds the exams as value 0
    // and, as value 1, whether the newest exam differs from the stored one.
    Outcome<ExamList, bool> download(const QJsonValue& data = threeExams())
    {
        service.once(fullScore).answerData(data);
        const Outcome<ExamList, bool> outcome;
        getExamInfosSyncWithSuccess(outcome.success(), outcome.failure());
        settle();
        return outcome;
    }

    static qint64 signStatus(const QString& examId) { return fetchExamInfoWithExamId(examId).value().signStatus; }
};

} // namespace

TEST_F(ScoreService, StoresTheExamsBeforeHandingThemOverAndComparesEachWithTheOneBefore)
{
    QJsonArray reply = threeExams();
    // This second entry for A must lose to the first. Had its class rank of 39 been used, the
    // change against B would be 22 - 39 = -17 instead of the expected 10.
    reply.insert(1, QJsonObject{{"examId", "A"}, {"classRank", 39}});
    service.once(fullScore).answerData(reply);
    QStringList handedOver, storedByThen;
    // The tables are read inside the callback, because reading them after settle() could not tell
    // whether storing came before or after the handover.
    getExamInfosSyncWithSuccess(
        [&](const ExamList& exams, bool) {
            handedOver = idsOf(exams);
            storedByThen = idsOf(fetchAllExamInfo());
        },
        {});
    settle();
    EXPECT_THAT(handedOver, ElementsAre("C", "B", "A"));
    EXPECT_THAT(storedByThen, ElementsAre("A", "B", "C"));
    EXPECT_EQ(idsOf(fetchTotalScoreInfos()), handedOver);

    const KWExamModel exam = fetchExamAnalyticInfoWithExamId("A").value();
    // B holds class rank 22 and grade rank 48, so A's changes are 22 - 12 = 10 and 48 - 51 = -3. A
    // gain of 10 places in the class earns medal 2.
    EXPECT_EQ(std::tuple(exam.classRankChange, exam.gradeRankChange, exam.progressMedal), std::tuple(10, -3, 2));
    // 532.5 - 478.25 is exactly representable in binary, so an exact comparison works.
    EXPECT_EQ(exam.compareClassAvg, 54.25f);
    ASSERT_EQ(exam.subjectScoreModels.size(), 2);
    const auto comparison = [](const KWSubjectScoreModel& subject) {
        return std::tuple(subject.comparePreviousScore, subject.classRankChange, subject.progressMedal);
    };
    // 语文 went from 90.5 to 88 and from class rank 18 to 3, a gain of 15 and so medal 1. B has no
    // 数学, which leaves the second subject with "--" and zeros.
    EXPECT_EQ(comparison(exam.subjectScoreModels[0]), std::tuple("-2.5 ", 15, 1));
    EXPECT_EQ(comparison(exam.subjectScoreModels[1]), std::tuple("--", 0, 0));
    EXPECT_EQ(fetchExamInfoWithExamId("B")->gradeRankChange, 0) << "the exam before it has no grade rank";
    // The id is matched as a plain value, so the quote in it cannot turn the query into one that
    // finds every exam.
    EXPECT_FALSE(fetchExamInfoWithExamId("' or 1 = 1 --"));

    const auto medals = fetchAllMedal();
    // Each list counts the medals from 1 upwards. B's 48 of 101 is about 0.475 and earns the
    // single medal 4, while A's 51 of 101 lies just over one half and earns none.
    EXPECT_THAT(medals["scoreMedal"], ElementsAre("0", "0", "0", "1"));
    EXPECT_THAT(medals["scoreProgressMedal"], ElementsAre("0", "1", "0"));
    EXPECT_THAT(medals["subjectScoreMedal"], ElementsAre("1", "0", "0", "0"));
    EXPECT_THAT(medals["subjectProgressMedal"], ElementsAre("1", "0", "0"));
}

TEST_F(ScoreService, SaysWhetherTheNewestExamChangedAndEmptiesTheTablesOnlyForAnEmptyList)
{
    // Against empty tables the newest exam counts as changed; the same reply again does not.
    EXPECT_TRUE(download().value<1>());
    EXPECT_FALSE(download().value<1>());
    QJsonArray corrected = threeExams();
    corrected[0] = QJsonObject{{"examId", "A"}, {"realScore", 540}};
    EXPECT_TRUE(download(corrected).value<1>());

    // "data" that is no list replaces nothing: the exams handed over are the stored ones, and none of them changed.
    for (const QJsonValue& data : {QJsonValue(), QJsonValue(QJsonObject()), QJsonValue("x"), QJsonValue(12)}) {
        const Outcome<ExamList, bool> kept = download(data);
        ASSERT_TRUE(kept.succeeds());
        EXPECT_THAT(idsOf(kept.value<0>()), ElementsAre("C", "B", "A"));
        EXPECT_FALSE(kept.value<1>());
        EXPECT_EQ(KWExamModel::count(), 3);
    }
    // Unlike data that is no list, an empty list is a valid answer meaning that there are no
    // exams.
    EXPECT_TRUE(download(QJsonArray()).succeeds());
    EXPECT_EQ(KWExamModel::count() + KWSubjectScoreModel::count(), 0);
}

TEST_F(ScoreService, KeepsTheOldExamsAndFailsWhenTheNewOnesCannotBeWritten)
{
    download();
    // SQLite now refuses each new exam row but would still allow deletes, so the unchanged counts
    // show that a failed write costs none of the old rows. The 3 subjects are A's two and B's one.
    ASSERT_TRUE(KWExamModel::excuteUpdateWithSql(
        "create trigger refuse before insert on KWExamModel begin select raise(abort, 'full'); end"));
    EXPECT_TRUE(download(QJsonArray{QJsonObject{{"examId", "D"}}}).fails());
    EXPECT_EQ(KWExamModel::count(), 3);
    EXPECT_EQ(KWSubjectScoreModel::count(), 3);
}

TEST_F(ScoreService, KeepsSignaturesThroughDownloadsUntilTheServiceSaysOtherwise)
{
    download();
    const Outcome<QString> signing;
    // An id that is not stored is sent along and returned with the others, without making the call
    // fail.
    signWithExamIds("A,B,unknown", signing.success(), signing.failure());
    ASSERT_TRUE(signing.succeeds());
    EXPECT_EQ(signing.value(), "A,B,unknown");
    EXPECT_EQ(service.lastRequest("POST /v1/sign/exam")["examId"], "A,B,unknown");

    // The last exam handed over is A. The reply carries no signature, so the caller sees 0 while
    // the stored row keeps its 1.
    EXPECT_EQ(download().value<0>().last().signStatus, 0) << "the caller gets the reply's value";
    EXPECT_THAT((QList{signStatus("A"), signStatus("B"), signStatus("C")}), ElementsAre(1, 1, 0));

    service.always(fullScore).answerData(threeExams());
    // The exams download well and only the request for signatures fails. That fails the whole call
    // but leaves the stored signatures as they were.
    service.once("GET /v1/sign/exam").failWith(500);
    const Outcome<> withoutSignatures;
    getExamInfosAsyncWithSuccess(withoutSignatures.success(), withoutSignatures.failure());
    EXPECT_TRUE(withoutSignatures.fails());
    EXPECT_EQ(signStatus("A"), 1);

    // The service's word replaces A's local signature, and "1" as text counts like the number. B
    // is absent from the reply and keeps its 1; the unknown id is ignored.
    service.once("GET /v1/sign/exam").answerData(QJsonObject{{"A", 0}, {"C", "1"}, {"unknown", 1}});
    const Outcome<> complete;
    getExamInfosAsyncWithSuccess(complete.success(), complete.failure());
    ASSERT_TRUE(complete.succeeds());
    EXPECT_EQ(service.lastRequest("GET /v1/sign/exam")["examIds"], "A,B,C");
    EXPECT_THAT((QList{signStatus("A"), signStatus("B"), signStatus("C")}), ElementsAre(0, 1, 1));
}

TEST_F(ScoreService, ARefreshRemovesTheExamsOnlyWhenTheDownloadItselfFindsNone)
{
    // The same code means something else here: having no signatures says nothing about the exams,
    // so they stay.
    service.once("GET /v1/sign/exam").failWith(KWReplyCode::noData);
    refreshStoredExams();
    settle();
    EXPECT_EQ(KWExamModel::count(), qint64(service.sampleChild().school->exams().size()));

    service.once(fullScore).failWith(KWReplyCode::noData);
    refreshStoredExams();
    settle();
    EXPECT_EQ(KWExamModel::count() + KWSubjectScoreModel::count(), 0);
}

TEST_F(ScoreService, KeepsTheClassRanksOfTheExamLastAskedFor)
{
    const auto ask = [this](const QString& examId, const QJsonValue& data) {
        service.once("/v1/score/rank").answerData(data);
        const Outcome<> outcome;
        getRankOtherClassWithExamId(examId, 532.5, outcome.success(), outcome.failure());
        EXPECT_TRUE(outcome.succeeds());
    };
    const QJsonArray ranks{QJsonObject{{"className", 1}, {"rank", 4}}};
    ask("B", ranks);
    ask("A", ranks);
    // A's ranks replaced B's, but a null reply for C removes nothing, which is why one row for A
    // is left at the end.
    ask("C", QJsonValue());
    EXPECT_EQ(service.lastRequest()["score"], "532.5");
    EXPECT_EQ(fetchRankOtherClassWithExamId("A").size(), 1);
    EXPECT_EQ(KWOtherClassIndexModel::count(), 1);
}

TEST_F(ScoreService, StoresTheSubjectsDisplayFlags)
{
    download();
    // Only A2 is named in the reply, so the first subject keeps its flag of 0.
    service.once("/v1/analysis/list")
        .answerData(json(R"([{"examId": "A", "subjects": [{"paperId": "A2", "visible": 2}]}])").value());
    const Outcome<> outcome;
    getSubjectsVisibleStateWithExamId("A", outcome.success(), outcome.failure());
    ASSERT_TRUE(outcome.succeeds());
    const auto subjects = fetchExamInfoWithExamId("A")->subjectScoreModels;
    EXPECT_EQ(std::pair(subjects[0].visible, subjects[1].visible), std::pair(0LL, 2LL));
}

TEST_F(ScoreService, AsksAboutTeachersOnlyWithTheirIds)
{
    const Outcome<QList<KWTeacherInfo>> withoutId, known, withoutData;
    const Outcome<QList<KWTeacherComment>> withoutExam;
    const Outcome<> withoutComment;
    KWTeacherService::getTeacherInfoWithTeacherId("", withoutId.success(), withoutId.failure());
    KWTeacherService::getExamCommentsWithExamId("", withoutExam.success(), withoutExam.failure());
    KWTeacherService::thankWithExamId("A", "", withoutComment.success(), withoutComment.failure());
    EXPECT_EQ(withoutId.error().msg, "teacherId为空");
    EXPECT_EQ(withoutExam.error().msg, "examId为空");
    EXPECT_EQ(withoutComment.error().msg, "examId, commentId不能为空");

    const demo::Teacher& teacher = service.sampleChild().school->classes()[0].teachers[1];
    KWTeacherService::getTeacherInfoWithTeacherId(teacher.id, known.success(), known.failure());
    ASSERT_TRUE(known.succeeds());
    EXPECT_EQ(known.value().value(0).phone, teacher.phoneNumber);
    // The one path on record shows that the three calls with an empty id failed before any request
    // was sent.
    EXPECT_THAT(requestedPaths(), ElementsAre("/v1/teachers/" + teacher.id));

    // Data of the wrong kind still counts as success and gives an empty list.
    service.once("/v1/teachers/:id").answerData("none");
    KWTeacherService::getTeacherInfoWithTeacherId("7", withoutData.success(), withoutData.failure());
    ASSERT_TRUE(withoutData.succeeds());
    EXPECT_TRUE(withoutData.value().isEmpty());
}
