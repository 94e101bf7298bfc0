/*
 * Follows a report from the stored scores through the service and back into the store. The set-up
 * downloads the exams; a test then builds a view model by id, lets updateViewModel fill it from
 * the store and hands it on to have the service's figures added. When the service gives nothing
 * usable, the report stored last for that paper or exam takes its place, so the success callback
 * is still expected. Loads build on each other within a test: what an earlier one stored is what a
 * later, offline one must show.
 */
#include "support/ServiceTest.h"

#include "launch/RecordClasses.h"
#include "report/model/KWAnalyticReportDataController.h"
#include "score/model/KWSchoolConfigModel.h"
#include "score/model/KWScoreRankService.h"

using namespace KWAnalyticReportDataController;
using namespace testing;

namespace {

constexpr auto statistics = "/v1/analysis/question-stat";
constexpr auto deepReport = "/v1/analysis/deep-report";
constexpr auto configuration = "/v1/config/school";

class ReportData : public ServiceTest {
protected:
    // Done here and not in a constructor, because a fatal ASSERT needs a void function.
    void SetUp() override
    {
        registerRecordClasses();
        signIn();
        const Outcome<> download;
        KWScoreRankService::getExamInfosAsyncWithSuccess(download.success(), download.failure());
        ASSERT_TRUE(download.succeeds());
        exams = KWScoreRankService::fetchAllExamInfo();
        // Forgets the requests of the download, so that requestedPaths lists only those a test
        // causes itself.
        service.clearRequests();
    }

    // Takes the subject by its position in the newest exam. Success is expected even when the test
    // drops the request, since the stored report or an empty one is then delivered.
    KWQASingleReportViewModel loadSubject(int subject)
    {
        const KWSubjectScoreModel& score = exams[0].subjectScoreModels[subject];
        const Outcome<KWQASingleReportViewModel> outcome;
        addModelToSingleViewModel(
            updateViewModel(KWQASingleReportViewModel::viewModelWithPaperId(score.paperId, score.subject),
                            score.examId),
            outcome.success());
        EXPECT_TRUE(outcome.succeeds());
        return outcome.value();
    }

    KWQAAllReportModel loadExam(int exam)
    {
        const Outcome<KWQAAllReportViewModel> outcome;
        // updateViewModel gives no value for an exam that is not stored, so value() relies on an
        // index from the downloaded list.
        addModelToAllViewModel(updateViewModel(KWQAAllReportViewModel::viewModelWithExamId(exams[exam].examId)).value(),
                               outcome.success());
        EXPECT_TRUE(outcome.succeeds());
        return outcome.value().model;
    }

    static QList<bool> switches(const KWQAAllReportModel& model)
    {
        // The order matters to the ElementsAre checks: class average, class rank, grade average,
        // grade rank.
        return {model.isShowClassAvg, model.isShowClassRank, model.isShowGradeAvg, model.isShowGradeRank};
    }

    // Newest first: index 0 is the latest exam and last() the oldest.
    ExamList exams;
};

} // namespace

TEST_F(ReportData, ReadsTheHistoryOldestFirstAndTheExamBefore)
{
    const auto subject = loadSubject(0);
    EXPECT_EQ(subject.subjectHistoryTime.first(), "2025-09-03");
    EXPECT_EQ(subject.subjectHistoryTime.last(), "2026-11-10");
    EXPECT_EQ(subject.allQuestionQuestionAndLostPointDic.get, subject.realScore + "分");

    // The exam before the newest comes with its subjects, which the comparison by subject needs.
    // The oldest exam has none before it, and an unknown id gives no view model at all.
    const auto newest = updateViewModel(KWQAAllReportViewModel::viewModelWithExamId(exams.first().examId));
    EXPECT_EQ(newest.value().previousExamModel.value().name, "高二10月月考");
    EXPECT_EQ(newest->previousExamModel->subjectScoreModels.size(), 6);
    EXPECT_FALSE(updateViewModel(KWQAAllReportViewModel::viewModelWithExamId(exams.last().examId))->previousExamModel);
    EXPECT_FALSE(updateViewModel(KWQAAllReportViewModel::viewModelWithExamId("gone")));
}

TEST_F(ReportData, FallsBackOnTheLatestStatisticsOfThatPaper)
{
    // Loading the same paper twice also shows that a report replaces the one stored before; the
    // count at the end would be 3 otherwise.
    loadSubject(0);
    const auto first = loadSubject(0);
    const auto second = loadSubject(1);
    ASSERT_EQ(first.questionNames.size(), 21);

    // Null data counts as no statistics, just like the dropped requests that follow.
    service.once(statistics).answerData(QJsonValue::Null);
    EXPECT_TRUE(loadSubject(0) == first);
    service.always(statistics).drop();
    EXPECT_TRUE(loadSubject(0) == first);
    // Paper 0 was loaded again since, so this shows that the fallback goes by paper and not by the
    // latest report of all.
    EXPECT_TRUE(loadSubject(1) == second);
    // This paper was never loaded, so there is nothing to fall back on, and the failed attempt
    // must not store an empty report either.
    EXPECT_THAT(loadSubject(2).questionNames, IsEmpty());
    EXPECT_EQ(KWQASingleReportModel::count(), 2);
}

TEST_F(ReportData, QuestionsWithoutTheirIdsAndTypesAreShownAndStored)
{
    const auto complete = loadSubject(0);
    ASSERT_EQ(complete.questionNames.size(), 21);
    // Iterating over a JSON array yields values, not references into it, so the trimmed objects
    // are collected in a new array.
    const auto withoutMembers = [](const QJsonValue& list, const QStringList& members) {
        QJsonArray items;
        for (const QJsonValue& item : list.toArray()) {
            QJsonObject object = item.toObject();
            for (const QString& member : members)
                object.remove(member);
            items.append(object);
        }
        return items;
    };
    service.once(statistics).transformData([&](const QJsonValue& data) {
        QJsonObject reply = data.toObject();
        reply["questionStats"] = withoutMembers(reply["questionStats"], {"questionId", "questionType"});
        return reply;
    });
    const auto shown = loadSubject(0);
    EXPECT_EQ(shown.questionNames, complete.questionNames);
    EXPECT_EQ(shown.allQuestionQuestionAndLostPointDic, complete.allQuestionQuestionAndLostPointDic);
    // The rows without a question id must neither overwrite each other nor be added to those of
    // the complete load before: 21 remain, all with a null id.
    const auto rows = KWQASingleReportStatusModel::excuteQueryWithCriteria("where paperId = ?", {shown.paperId});
    ASSERT_EQ(rows.size(), 21);
    EXPECT_TRUE(std::ranges::all_of(rows, [](const auto& row) { return row.questionId.isNull(); }));
    // The dropped request forces a read from the store, which must give the same report as the one
    // just shown.
    service.once(statistics).drop();
    EXPECT_TRUE(loadSubject(0) == shown);

    // A question type without its name is one with an empty name.
    service.once(statistics).transformData([&](const QJsonValue& data) {
        QJsonObject reply = data.toObject();
        reply["questionDetails"] = withoutMembers(reply["questionDetails"], {"questionType"});
        return reply;
    });
    const auto unnamed = loadSubject(0);
    EXPECT_EQ(unnamed.allQuestionQuestionAndLostPointDic, complete.allQuestionQuestionAndLostPointDic);
    // Equal counts mean that every detail row of the paper is stored with a null type, and that
    // none of the earlier named ones is left.
    EXPECT_EQ(KWQASingleReportDetailModel::excuteQueryWithCriteria("where paperId = ? and questionType is null",
                                                                   {unnamed.paperId})
                  .size(),
              KWQASingleReportDetailModel::excuteQueryWithCriteria("where paperId = ?", {unnamed.paperId}).size());
}

TEST_F(ReportData, FallsBackOnTheLatestDeepReport)
{
    loadExam(0);
    // A changed figure in the second reply tells the latest report from the first one stored.
    service.once(deepReport).setMember("gradeMaxScore", 999);
    const KWQAAllReportModel latest = loadExam(0);
    // Each load asks for the deep report first and for the school's configuration after it.
    EXPECT_THAT(requestedPaths(), ElementsAre(deepReport, configuration, deepReport, configuration));
    EXPECT_EQ(latest.gradeMaxScore, 999);
    EXPECT_THAT(switches(latest), Each(true));

    // An array is not a usable report, so the stored one is shown although the request itself
    // succeeded.
    service.once(deepReport).answerData(QJsonArray());
    EXPECT_TRUE(loadExam(0) == latest);
    service.clearRequests();
    service.once(deepReport).failWith(500);
    EXPECT_TRUE(loadExam(0) == latest);
    // Once the deep report has failed, the configuration is not asked for.
    EXPECT_THAT(requestedPaths(), ElementsAre(deepReport));
    EXPECT_EQ(KWQAAllReportModel::count(), 1);
}

TEST_F(ReportData, FollowsTheSchoolsLatestChoiceOnlineAndOffline)
{
    service.once(deepReport).drop();
    // Nothing is stored for this exam yet, so the report has no texts from the service and the
    // switches stay at their defaults.
    const KWQAAllReportModel neverLoaded = loadExam(0);
    EXPECT_THAT(switches(neverLoaded), Each(true));
    EXPECT_EQ(neverLoaded.totalScoreLevel, "");

    // A configuration that fails leaves the choice that the score download stored.
    KWSchoolConfigModel hidesRanks;
    hidesRanks.isShowClassRank = hidesRanks.isShowGradeRank = false;
    ASSERT_TRUE(hidesRanks.store());
    service.once(configuration).drop();
    // The report arrives but the configuration does not, so the choice stored just above decides:
    // both ranks hidden.
    EXPECT_THAT(switches(loadExam(0)), ElementsAre(true, false, true, false));
    EXPECT_EQ(KWQAAllReportModel::count(), 1);

    // Numbers and booleans are both accepted, and gradeAvg, which is left out, reads as hidden.
    // Loading exam 1 here makes this the latest choice while the stored report of exam 0 still
    // carries the older one.
    service.once(configuration).answerData(QJsonObject{{"classAvg", 1}, {"classRank", 0}, {"gradeRank", true}});
    const KWQAAllReportModel online = loadExam(1);
    EXPECT_THAT(switches(online), ElementsAre(true, false, false, true));
    // The sentence about the class tells the child's standing there, so it has to go with the
    // class rank.
    EXPECT_THAT(online.examJudge.toStdString(), Not(HasSubstr("击败了班级")));

    // Exam 0 was stored under the choice before. Offline it keeps that report's figures, and its texts are those
    // that the latest choice lets the same figures say, as online.
    const KWQAAllReportModel storedBefore =
        KWQAAllReportModel::firstWithCriteria("where examId = ?", {exams[0].examId}).value_or(KWQAAllReportModel());
    ASSERT_EQ(storedBefore.subjectsCompareGroupJudge, "年级排名 已隐藏");
    service.once(deepReport).drop();
    const KWQAAllReportModel offline = loadExam(0);
    EXPECT_THAT(switches(offline), ElementsAre(true, false, false, true));
    // The figures as the service sent them, without switches and texts, which are expected to
    // follow the newer choice.
    const auto figures = [](const KWQAAllReportModel& report) {
        return std::tuple(report.gradeMaxScore, report.classMaxScore, report.groupIndex, report.moveUpForTwentyScore,
                          report.groupsStudentNumStr, report.sameGroupScoreStr);
    };
    EXPECT_EQ(figures(offline), figures(storedBefore));
    EXPECT_THAT(offline.totalScoreLevel.toStdString(), StartsWith("你孩子的成绩为"));
    EXPECT_THAT(offline.examJudge.toStdString(), Not(HasSubstr("击败了班级")));
    // The stored text said that the grade rank is hidden; the latest choice shows it again, so the
    // sentence must have been composed anew.
    EXPECT_NE(offline.subjectsCompareGroupJudge, storedBefore.subjectsCompareGroupJudge);

    // The same choice, now sent along with a fresh report, must give exactly what the offline load
    // composed.
    service.once(configuration).answerData(QJsonObject{{"classAvg", 1}, {"classRank", 0}, {"gradeRank", true}});
    const KWQAAllReportModel online2 = loadExam(0);
    EXPECT_EQ(Json(online2.toJson()), Json(offline.toJson()));
}

TEST_F(ReportData, ADroppedReportTakesNothingStoredForTheChildNowCurrent)
{
    // The other parent's child is a classmate: the same exams and papers, with reports of its own stored.
    const KWSubjectScoreModel score = exams[0].subjectScoreModels[0];
    // Built anew at each call, so the content comes from the store of whoever is signed in at that
    // moment.
    const auto allReport = [&] {
        return updateViewModel(KWQAAllReportViewModel::viewModelWithExamId(score.examId)).value();
    };
    const auto subjectReport = [&] {
        return updateViewModel(KWQASingleReportViewModel::viewModelWithPaperId(score.paperId, score.subject),
                               score.examId);
    };
    // Gives the classmate stored reports for the same ids first. Otherwise a fallback that read
    // the wrong child's store would find nothing and go unnoticed.
    signIn(demo::sample::otherParent);
    const Outcome<> download;
    KWScoreRankService::getExamInfosAsyncWithSuccess(download.success(), download.failure());
    ASSERT_TRUE(download.succeeds());
    const Outcome<KWQAAllReportViewModel> classmatesExam;
    addModelToAllViewModel(allReport(), classmatesExam.success());
    ASSERT_TRUE(classmatesExam.succeeds());
    const Outcome<KWQASingleReportViewModel> classmatesSubject;
    addModelToSingleViewModel(subjectReport(), classmatesSubject.success());
    ASSERT_TRUE(classmatesSubject.succeeds());
    ASSERT_THAT(classmatesSubject.value().questionNames, Not(IsEmpty()));

    const std::pair<const char*, std::function<void()>> cases[]{
        {deepReport,
         [&] {
             // Kept from before the change of account, to compare with what is delivered after it.
             const KWQAAllReportViewModel asked = allReport();
             const Outcome<KWQAAllReportViewModel> outcome;
             addModelToAllViewModel(asked, outcome.success());
             // The order makes the case: the request must be under way before the other parent
             // signs in, and its reply may come only afterwards.
             waitUntilHeld(deepReport);
             signIn(demo::sample::otherParent);
             deliverHeld(deepReport);
             settle();
             ASSERT_TRUE(outcome.succeeds());
             // The report comes back as it was asked for, with nothing added from the classmate's
             // stored one.
             EXPECT_TRUE(outcome.value().model == asked.model);
             EXPECT_FALSE(outcome.value().model == classmatesExam.value().model);
         }},
        {statistics,
         [&] {
             const KWQASingleReportViewModel asked = subjectReport();
             const Outcome<KWQASingleReportViewModel> outcome;
             addModelToSingleViewModel(asked, outcome.success());
             waitUntilHeld(statistics);
             signIn(demo::sample::otherParent);
             deliverHeld(statistics);
             settle();
             ASSERT_TRUE(outcome.succeeds());
             // The classmate's stored statistics do have questions, as checked above, so an empty
             // list shows that they were not used.
             EXPECT_THAT(outcome.value().questionNames, IsEmpty());
         }},
    };
    for (const auto& [held, ask] : cases) {
        SCOPED_TRACE(held);
        // Each case ends with the other parent signed in, so the first account has to be restored
        // before the next one. The reply is held back before asking, or it could arrive too early.
        signIn();
        service.once(held).hang();
        ask();
    }
}
