/*
 * Lets a reply arrive after the current parent or child has changed, and checks that it is
 * reported as dropped and that nothing of it is stored or shown. One test takes its entries from a
 * table of service calls, the other from a list of screens, and both run every entry against both
 * changes. The order within a round is fixed: the hang is set before the request goes out, the
 * change waits until the service holds that request, and only then is the reply delivered. The
 * final state is compared with a snapshot taken before the change.
 */
#include "account/model/KWChildsService.h"
#include "account/model/KWLogInAndOutService.h"
#include "account/view/KWChildsViewController.h"
#include "app/db/FMDatabaseManager.h"
#include "launch/RecordClasses.h"
#include "net/KWRequest.h"
#include "practice/model/KWPracticeService.h"
#include "practice/view/KWTutorListViewController.h"
#include "question/model/KWQuestionAnalysisService.h"
#include "score/model/KWScoreRankService.h"
#include "sound/StoredData.h"
#include "support/gui/AppTest.h"
#include "ui/EmptyView.h"
#include "wrongbook/model/KWWrongQuestionService.h"
#include "wrongbook/view/KWWrongQuestionListViewController.h"

namespace {

/// A change of who is current, made while a request waits for its reply.
struct Change {
    const char* name;
    std::function<void()> apply;
};

// Works over either fixture. The `this->` in the lambdas is needed because names inherited from a
// template parameter are not found without it.
template<class Base>
class ChangingWhoIsCurrent : public Base {
protected:
    // A sign-in does not start on the child at index 1, so the switch really changes who is
    // current.
    const Change changes[2]{{"a switch to the other child", [this] { this->switchToChild(1); }},
                            {"a sign-in as another parent", [this] { this->signIn(demo::sample::otherParent); }}};
};

/// A service, or a chain of requests, whose reply or later step is held back.
struct Caller {
    // The step that hangs, as method and path. In a chain it may follow steps that go through, as
    // `GET /child` follows the account info.
    const char* held;
    std::function<void(const Outcome<>& outcome)> call;
};

const Caller callers[]{
    {"GET /mapi/v1/score/full-score",
     [](const Outcome<>& outcome) {
         KWScoreRankService::getExamInfosSyncWithSuccess(outcome.success(), outcome.failure());
     }},
    {"GET /v1/sign/exam",
     [](const Outcome<>& outcome) {
         KWScoreRankService::getExamInfosAsyncWithSuccess(outcome.success(), outcome.failure());
     }},
    {"GET /v1/analysis/list",
     [](const Outcome<>& outcome) {
         KWQuestionAnalysisService::getAnalysisListSuccess(outcome.success(), outcome.failure());
     }},
    {"GET /mapi/v1/wrong-info",
     [](const Outcome<>& outcome) {
         KWWrongQuestionService::getSubjectsListSuccess(outcome.success(), outcome.failure());
     }},
    {"GET /v1/practices/weak-knowledges",
     [](const Outcome<>& outcome) {
         KWPracticeService::getWeakKnowledgesWithSuccess(outcome.success(), outcome.failure());
     }},
    {"GET /v1/practices/specifics/list",
     [](const Outcome<>& outcome) {
         KWPracticeService::getPracticeListWithSuccess(outcome.success(), outcome.failure());
     }},
    {"GET /v1/class/teacher",
     [](const Outcome<>& outcome) { KWChildsService::getChildsWithSuccess(outcome.success(), outcome.failure()); }},
    {"GET /mapi/v1/user-center/account-info",
     [](const Outcome<>& outcome) {
         // Both failure callbacks feed the one outcome, so a drop reported through each of them
         // would count as 2 calls and fail the test.
         KWLogInAndOutService::loginAndGetAccountInfoInChainWithLoginName(
             demo::sample::parent.name, demo::sample::parent.password, {}, outcome.failure(), outcome.success(),
             outcome.failure());
     }},
    {"GET /child",
     [](const Outcome<>& outcome) {
         KWRequest::chain({KWRequest::make(VODHttpMethod::Get, "/mapi/v1/user-center/account-info"),
                           KWRequest::make(VODHttpMethod::Get, "/child")},
                          outcome.success(), outcome.failure());
     }},
};

class DroppedRequestTest : public ChangingWhoIsCurrent<ServiceTest> {
protected:
    DroppedRequestTest()
    {
        registerRecordClasses();
        // The reply depends on the child that the call is made for.
        service.forChild("GET /child", [](demo::Call& call) { return demo::ok(call.child().id); });
    }

    /// Lets every caller store what the service has, for the sample parent's children and for the other parent's.
    void storeEverything()
    {
        for (const auto& [login, children] : {std::pair{demo::sample::parent, 2}, {demo::sample::otherParent, 1}}) {
            for (int child = 0; child < children; ++child) {
                // Signing in again takes each round back to the login's starting child, so only an
                // index above 0 needs a switch.
                signIn(login);
                if (child > 0)
                    switchToChild(child);
                for (const Caller& caller : callers) {
                    const Outcome<> outcome;
                    caller.call(outcome);
                    ASSERT_TRUE(outcome.succeeds()) << caller.held;
                }
            }
        }
    }
};

TEST_F(DroppedRequestTest, EachCallerHearsOnceThatItWasDroppedAndNothingIsStored)
{
    // A failed assertion inside the helper leaves only the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(storeEverything());
    // The sample parent's 2 children and the other parent's 1 make 3 entries; with fewer, the
    // comparisons below would miss somebody's rows.
    ASSERT_EQ(everyStoredRow().size(), 3);

    for (const Change& change : changes) {
        for (const Caller& caller : callers) {
            // The round before left another child or parent current, so each one signs in anew.
            signIn();
            service.once(caller.held).hang();
            const Outcome<> outcome;
            caller.call(outcome);
            // Without this wait the change could come before the request is under way, and there
            // would be nothing to drop.
            waitUntilHeld(caller.held);
            // What the steps before the held one stored is the caller's own.
            const QMap<QString, QString> stored = everyStoredRow();
            // The snapshot is older than the change, so the last comparison also covers whatever
            // the change itself stores.
            change.apply();
            deliverHeld(caller.held);
            EXPECT_TRUE(outcome.wasDropped()) << caller.held << ", after " << change.name;
            // Gives a second callback or a late write the time to happen before the count and the
            // rows are checked.
            settle();
            EXPECT_EQ(outcome.callCount(), 1) << caller.held << ", after " << change.name;
            EXPECT_EQ(everyStoredRow(), stored) << caller.held << ", after " << change.name;
        }
    }
}

/// What the screen shows, but for the notice that it has nothing to show, which it may put up once it stops waiting.
QStringList shownBesidesEmptyNotices(QWidget* screen)
{
    QStringList texts = gui::texts(screen);
    for (QWidget* notice : gui::findAll<EmptyView>({}, screen)) {
        // Takes out one occurrence for each text of a notice, so the same words elsewhere on the
        // screen still count: A, B, A with a notice saying A leaves B, A.
        for (const QString& text : gui::texts(notice))
            texts.removeOne(text);
    }
    return texts;
}

/// A screen whose request is held back, and what it shows meanwhile.
struct Waiting {
    const char* held;
    // Builds a new screen for each round, since every round launches the application again.
    std::function<KWViewController*()> make;
};

class DroppedScreenRequestTest : public ChangingWhoIsCurrent<AppTest> {};

TEST_F(DroppedScreenRequestTest, AScreenOnlyStopsWaitingAndShowsNothingOfIt)
{
    // The last entry reads the first stored subject when `make` runs, not when the list is built,
    // so the subjects must have been loaded by then.
    const Waiting screens[]{
        {"GET /v1/class/teacher", [] { return new KWChildsViewController; }},
        {"GET /v1/practices/mentorings/list", [] { return new KWTutorListViewController; }},
        {"GET /v1/wrong-items",
         [] { return new KWWrongQuestionListViewController(KWWQSubjectsModel::listAllObjects().value(0)); }},
    };
    for (const Change& change : changes) {
        for (const Waiting& screen : screens) {
            launchSignedIn();
            KWWrongQuestionService::getSubjectsListSuccess({}, {});
            settle();
            // Set only after the start-up has settled, so that the hang catches the screen's own
            // request and not an earlier one to the same endpoint.
            service.once(screen.held).hang();
            KWViewController* shown = open(screen.make());
            waitUntilHeld(screen.held);
            // Shows that the screen was waiting at all; otherwise the check that it has stopped
            // would prove nothing.
            ASSERT_TRUE(gui::isLoading()) << screen.held;
            const QStringList texts = shownBesidesEmptyNotices(shown);
            const qsizetype toastCount = toasts.texts().size();

            change.apply();
            deliverHeld(screen.held);
            settle();
            EXPECT_FALSE(gui::isLoading()) << screen.held << ", after " << change.name;
            EXPECT_EQ(toasts.texts().size(), toastCount) << screen.held << ", after " << change.name;
            EXPECT_EQ(shownBesidesEmptyNotices(shown), texts) << screen.held << ", after " << change.name;
        }
    }
}

} // namespace
