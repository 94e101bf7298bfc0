#include "account/model/KWChildsService.h"
#include "account/model/KWLogInAndOutService.h"
#include "account/model/KWRegisterService.h"
#include "app/db/FMDatabaseManager.h"
#include "demo/school/School.h"
#include "launch/RecordClasses.h"
#include "net/KWSessionRequest.h"
#include "score/model/KWScoreRankService.h"
#include "support/ServiceTest.h"

namespace {

constexpr auto tokenPath = KWSessionRequest::studentTokenPath;
constexpr auto teacherPath = "/v1/class/teacher";
constexpr auto sessionPath = KWSessionRequest::sessionPath;
constexpr auto accountInfoPath = KWLogInAndOutService::accountInfoPath;
constexpr auto bindingPath = "/v1/user-center/bind-student";

/// A step of a chain that goes wrong in one way.
struct Mishap {
    const char* name;
    std::function<void(demo::Fault&)> apply;
};

/// The service refuses; nothing changes on its side.
const Mishap failing{"failing", [](demo::Fault& fault) { fault.failWith(10001); }};
/// The service does its work, and the reply is lost.
const Mishap dropped{"dropped", [](demo::Fault& fault) { fault.drop(); }};
/// The service does its work, and the application turns the reply down: its nickname does not fit the account store.
const Mishap refused{"refused", [](demo::Fault& fault) { fault.setMember("nickname", QString(2000, u'名')); }};
/// The service does its work, and answers with a failure code all the same.
const Mishap failingAfterwards{"failing after the move", [](demo::Fault& fault) {
                                   fault.transform([](QJsonObject& reply) { reply["code"] = 9000; });
                               }};
/// The service does its work, and its "data" is of no kind that the application reads.
const Mishap spoiled{"spoiled", [](demo::Fault& fault) {
                         fault.transformData([](const QJsonValue&) { return QJsonArray{1, 2}; });
                     }};
/// Nothing goes wrong on the way: the service itself refuses.
const Mishap asAnswered{"as answered", [](demo::Fault&) {}};
/// As `refused`, for a session reply: a student's account is no parent's.
const Mishap refusedSession{"refused", [](demo::Fault& fault) { fault.setMember("roleType", 1); }};

struct Step {
    const char* chain;
    QString endpoint;
    Mishap mishap;
    /// Runs the chain, from the second child.
    std::function<void()> run;
};

/// Each step starts with the sample parent on the second child, who is not the default child of a new session.
class HalfMadeSwitchTest : public ServiceTest {
protected:
    HalfMadeSwitchTest() { registerRecordClasses(); }

    void switchToFirstChild() { switchTo(service.sampleChild(0).id); }

    /// A pupil of the first school whom the sample parent has not bound.
    void switchToAnUnboundChild() { switchTo(service.schools()[0].pupils().back().id); }

    static void switchTo(const QString& studentId)
    {
        const Outcome<QList<KWClassTeacher>> outcome;
        KWChildsService::switchChildWithStudentId(studentId, 0, outcome.success(), outcome.failure());
        EXPECT_TRUE(waitUntil([&] { return outcome.callCount() > 0; }));
    }

    static void signInAgain()
    {
        const Outcome<> outcome;
        KWLogInAndOutService::loginAndGetAccountInfoInChainWithLoginName(
            demo::sample::parent.name, demo::sample::parent.password, {}, outcome.failure(), outcome.success(),
            outcome.failure());
        EXPECT_TRUE(waitUntil([&] { return outcome.callCount() > 0; }));
    }

    /// Binds another pupil of the first school, who becomes the current child, as the binding screen does.
    void bindAnotherChild()
    {
        const demo::Pupil& pupil = service.schools()[0].pupils()[nextSeat++];
        const Outcome<> outcome;
        KWRegisterService::bindStudentWithStudentId(pupil.id, pupil.name, KWIdentityType::RollNo, pupil.rollNumber,
                                                    true, outcome.success(), outcome.failure());
        EXPECT_TRUE(waitUntil([&] { return outcome.callCount() > 0; }));
    }

    static void signInSilently()
    {
        const Outcome<> outcome;
        KWLogInAndOutService::loginSilently({}, outcome.failure(), outcome.success(), outcome.failure());
        EXPECT_TRUE(waitUntil([&] { return outcome.callCount() > 0; }));
    }

    /// The exams that the service holds for the child, which are all that a refresh may store for it.
    QStringList examsOf(const QString& studentId) const
    {
        QStringList ids;
        for (const demo::School& school : service.schools()) {
            if (std::ranges::any_of(school.pupils(), [&](const demo::Pupil& pupil) { return pupil.id == studentId; })) {
                for (const demo::Exam& exam : school.exams())
                    ids.append(exam.id);
            }
        }
        ids.sort();
        return ids;
    }

    static QStringList storedExams()
    {
        QStringList ids;
        for (const KWExamModel& exam : KWExamModel::listAllObjects())
            ids.append(exam.examId);
        ids.sort();
        return ids;
    }

    /// The next pupil of the first school to bind.
    int nextSeat = 0;
};

TEST_F(HalfMadeSwitchTest, AfterAnyStepGoesWrongARefreshStoresOnlyTheShownChildsOwnRows)
{
    const auto switching = [this] { switchToFirstChild(); };
    const auto binding = [this] { bindAnotherChild(); };
    const Step steps[]{
        {"switch", tokenPath, failing, switching},
        {"switch", tokenPath, dropped, switching},
        {"switch", tokenPath, refused, switching},
        {"switch", tokenPath, failingAfterwards, switching},
        {"switch", tokenPath, spoiled, switching},
        {"switch to an unbound child", tokenPath, asAnswered, [this] { switchToAnUnboundChild(); }},
        {"switch", teacherPath, failing, switching},
        {"switch", teacherPath, failingAfterwards, switching},
        {"switch", teacherPath, dropped, switching},
        {"sign-in", sessionPath, failing, signInAgain},
        {"sign-in", sessionPath, dropped, signInAgain},
        {"sign-in", sessionPath, refusedSession, signInAgain},
        {"sign-in", accountInfoPath, failing, signInAgain},
        {"sign-in", accountInfoPath, dropped, signInAgain},
        {"sign-in", accountInfoPath, refused, signInAgain},
        {"silent sign-in", sessionPath, failing, signInSilently},
        {"silent sign-in", sessionPath, dropped, signInSilently},
        {"silent sign-in", sessionPath, refusedSession, signInSilently},
        {"silent sign-in", accountInfoPath, refused, signInSilently},
        {"binding", bindingPath, failing, binding},
        {"binding", bindingPath, dropped, binding},
        {"binding", tokenPath, failing, binding},
        {"binding", tokenPath, dropped, binding},
        {"binding", tokenPath, refused, binding},
        {"binding", tokenPath, failingAfterwards, binding},
        {"binding", bindingPath, failingAfterwards, binding},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.chain) + ", " + step.endpoint.toStdString() + " " + step.mishap.name);
        signIn();
        switchToChild(1);
        service.clearFaults();
        step.mishap.apply(service.once(step.endpoint));
        step.run();
        settle();

        const QString shown = account().studentId;
        ASSERT_FALSE(examsOf(shown).isEmpty());
        EXPECT_TRUE(FMDatabaseManager::path().contains(shown));
        const Outcome<ExamList, bool> refresh;
        KWScoreRankService::getExamInfosSyncWithSuccess(refresh.success(), refresh.failure());
        ASSERT_TRUE(refresh.succeeds());
        EXPECT_EQ(storedExams(), examsOf(shown)) << "shown: " << shown.toStdString();
    }
}

} // namespace
