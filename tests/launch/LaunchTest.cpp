/*
 * Starts, quits and restarts the application against the demo service and checks what each start
 * shows, sends and stores. Much of it turns on the launch hold: with a stored account, requests
 * and the unsealing of secrets wait for the home page's first frame, which the fixture can
 * suppress by swallowing paint events. Other tests cover refused logins, stores that cannot be
 * read or written, the tabs, badges and jumps from notifications. The fixture records each posted
 * notification by name, so a test can tell a sign-in at start-up from one by hand.
 */
#include "account/view/KWLoginViewController.h"
#include "app/AppConfig.h"
#include "app/KWIMService.h"
#include "app/KWNotice.h"
#include "app/KWNotifications.h"
#include "improve/view/KWImproveViewController.h"
#include "launch/KWTabBarController.h"
#include "launch/KWTutorialView.h"
#include "me/view/KWPersonalCenterViewController.h"
#include "net/KWNetworkUtil.h"
#include "platform/DataFolderLock.h"
#include "platform/Digest.h"
#include "platform/ImageCache.h"
#include "platform/LaunchHold.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "score/model/KWExamModel.h"
#include "score/model/KWScoreRankService.h"
#include "support/gui/AppTest.h"
#include "ui/KWAlertView.h"
#include "ui/web/KWWebViewController.h"

#include <QDir>
#include <QDirIterator>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace testing;
using Tab = Routes::Tab;
namespace sample = demo::sample;

namespace {

constexpr auto sessionEndpoint = "/v1/user/user-session";

class Launch : public AppTest {
protected:
    Launch()
    {
        // The record adds up over all launches of a test unless it is cleared. With the observer
        // as context, the connection ends when the observer is destroyed.
        QObject::connect(&NotificationCenter::defaultCenter(), &NotificationCenter::posted, &observer,
                         [this](const QString& name, const Json& userInfo) { posted[name].append(userInfo); });
    }

    /// Starts the application as `launch` does, but keeps its window from drawing anything.
    void startUndrawn()
    {
        // Storing the current version keeps the tutorial from opening over the page under test.
        preferences::setValue("appVersion", AppConfig::version());
        app = std::make_unique<AppDelegate>();
        // A filter on the application object sees events before the widgets they are meant for. Qt
        // drops it by itself when the blocker is destroyed, so a test may end without removing it.
        qApp->installEventFilter(&paintBlocker);
    }

    struct PaintBlocker : QObject {
        // True swallows the event. Other events pass, so timers and network replies work as usual
        // while nothing is drawn.
        bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Paint; }
    } paintBlocker;

    bool asksForLogin() const { return gui::isShown<KWLoginViewController>(); }
    KWTabBarController* tabs() const { return app->controller.tabBarController(); }

    // Declared before the observer and so destroyed after it, which keeps a late notification from
    // reaching a map that is gone.
    QMap<QString, QList<Json>> posted;
    QObject observer;
};

TEST_F(Launch, ARestartComesBackSignedInUntilTheParentSignsOut)
{
    launch();
    ASSERT_TRUE(asksForLogin());
    signInByClicks();
    // A sign-in by hand must not be announced as an automatic one.
    EXPECT_THAT(posted[KWNotification::autoLoginFinished], IsEmpty());

    // With the old session void, the restart has to sign in again from the stored login, which the
    // single notification below confirms.
    service.expireSessions();
    launch();
    EXPECT_FALSE(asksForLogin());
    EXPECT_EQ(account().bindingStudentName, service.sampleChild().name);
    EXPECT_THAT(posted[KWNotification::autoLoginFinished], SizeIs(1));

    selectTab(Tab::Me);
    signOut();
    signInByClicks(sample::otherParent);
    // The parent signed out on another tab; the next sign-in starts on the child's tab again.
    EXPECT_EQ(tabs()->selectedTab(), Tab::Child);

    signOut();
    // Cleared after signing out, so a session request found below can come from the restart alone.
    service.clearRequests();
    launch();
    EXPECT_TRUE(asksForLogin());
    EXPECT_THAT(service.requests(sessionEndpoint), IsEmpty());
}

TEST_F(Launch, TheLoginWindowFadesAwayCleanly)
{
    launch();
    // A QPointer turns null when its object is deleted, which is how the test learns that the
    // window is gone and not just hidden.
    const QPointer loginWindow = app->controller.loginWindow();
    const LogRecorder log;
    // Without animations there would be no fade to draw, and so no painter warnings to catch.
    Animation::setEnabled(true);
    signInByClicks();
    EXPECT_TRUE(waitUntil([&] { return loginWindow.isNull(); }));
    EXPECT_THAT(log.lines().filter("QPainter"), IsEmpty());
}

TEST_F(Launch, AFailedStartUpSignInAsksForALoginOnlyWhenABindingIsMissing)
{
    signIn();
    // A lost connection says nothing about the login, so the stored account stays in use.
    service.once(sessionEndpoint).drop();
    launch();
    EXPECT_FALSE(asksForLogin());
    EXPECT_EQ(center().userId(), sample::parent.userId);

    for (const auto& [code, binding] : {std::pair{10, "绑定手机"}, {11, "绑定学生"}}) {
        signIn();
        // Changes the code alone and leaves the rest of the reply as for a good sign-in. Held
        // back, the reply arrives after the launch is done.
        service.once(sessionEndpoint).transform([code](QJsonObject& reply) { reply["code"] = code; }).hang();
        launch();
        service.release();
        ASSERT_TRUE(waitUntil([this] { return app->controller.loginWindow() != nullptr; }));
        // The binding screen lies on top of the login screen, so the parent can go back to it.
        EXPECT_THAT(stack()->viewControllers(), SizeIs(2));
        EXPECT_EQ(topScreen()->title(), binding);
    }
    // None of the three starts counts as an automatic sign-in, neither the dropped one nor the two
    // that lack a binding.
    EXPECT_THAT(posted[KWNotification::autoLoginFinished], IsEmpty());
}

// Only the parent can mend a login that the service no longer takes; a restart would only meet the same refusal.
TEST_F(Launch, AStoredLoginThatTheServiceRefusesAsksForALoginWithTheServicesMessage)
{
    // Kept to undo the changed password, since each round needs an account that can sign in.
    const QString password = service.accounts()[sample::parent].passwordDigest;
    struct Refusal {
        const char* name;
        std::function<void(demo::DemoService&)> apply;
        const char* message;
    };
    const Refusal refusals[]{
        {"a changed password",
         [](demo::DemoService& service) {
             service.accounts()[sample::parent].passwordDigest = digest::md5("换过的密码");
         },
         "密码错误，请重新输入"},
        {"an unknown account",
         [](demo::DemoService& service) { service.always(sessionEndpoint).failWith(9901, "账号不存在"); },
         "账号不存在，请检查后重新输入"},
    };
    for (const Refusal& refusal : refusals) {
        // Each refusal is met in two ways: by the sign-in of a restart, and by the renewal when a
        // session runs out in use.
        for (const bool atStartUp : {true, false}) {
            SCOPED_TRACE(std::string(refusal.name) + (atStartUp ? ", at start-up" : ", on a renewal"));
            // Takes back the refusal of the round before, or the sign-in that opens this round
            // would fail.
            service.clearFaults();
            service.accounts()[sample::parent].passwordDigest = password;
            launchSignedIn();
            // The number of stored exams is compared after each step below, to show that a refusal
            // costs no data.
            const qint64 exams = KWExamModel::count();
            ASSERT_GT(exams, 0);
            refusal.apply(service);
            if (atStartUp) {
                launch();
            } else {
                // The click needs the service, finds the session gone and sets off a renewal with
                // the stored login.
                service.expireSessions();
                gui::clickText("更多考试动态");
            }
            ASSERT_TRUE(waitUntil([this] { return app->controller.loginWindow() != nullptr; }));
            // The name is filled in, so the parent has to mend no more than the password.
            EXPECT_EQ(gui::textOf(gui::find("loginNameTextField")), sample::parent.name);
            EXPECT_EQ(confirmAlert(), refusal.message);
            EXPECT_EQ(center().userId(), sample::parent.userId);
            EXPECT_EQ(KWExamModel::count(), exams);

            // The refusal holds after a restart, and the stored data with it, until a parent signs in.
            launch();
            ASSERT_TRUE(waitUntil([this] { return app->controller.loginWindow() != nullptr; }));
            EXPECT_EQ(confirmAlert(), refusal.message);
            EXPECT_EQ(KWExamModel::count(), exams);
            service.clearFaults();
            service.accounts()[sample::parent].passwordDigest = password;
            signInByClicks();
            // The same account returns and finds its exams in place, with nothing cleared on the
            // way.
            EXPECT_FALSE(asksForLogin());
            EXPECT_EQ(KWExamModel::count(), exams);
        }
    }
}

TEST_F(Launch, AStoredAccountWithoutAChildGetsTheLoginWindow)
{
    signIn();
    // A stored account is complete only with a child's name; without it no automatic sign-in is
    // tried.
    account().bindingStudentName.clear();
    launch();
    EXPECT_TRUE(asksForLogin());
    EXPECT_THAT(service.requests(sessionEndpoint), IsEmpty());
}

TEST_F(Launch, TheStartUpsRequestsLeaveOnceTheHomePageIsDrawn)
{
    signIn();
    startUndrawn();
    // The condition stays false, so this simply runs the event loop for 300 ms and gives a request
    // that is sent too early the time to show up.
    std::ignore = waitUntil([] { return false; }, 300ms);
    EXPECT_EQ(service.requests().size(), 0);
    EXPECT_TRUE(launchHold::isHolding());

    qApp->removeEventFilter(&paintBlocker);
    // The earlier paint events were swallowed, so a new one has to be asked for.
    app->window.update();
    settle();
    EXPECT_THAT(service.requests(sessionEndpoint), SizeIs(1));
    EXPECT_THAT(posted[KWNotification::autoLoginFinished], SizeIs(1));
    EXPECT_TRUE(KWIMService::client().isServerConnected());
}

TEST_F(Launch, TheHomePageIsDrawnBeforeTheStoredSecretsAreUnsealedAndTheHeldRequestsCarryThem)
{
    signIn();
    // A copy with its secrets, taken before the quit, to measure the restarted account against.
    const KWAccount signedIn = account();
    quit();
    const QString recordKey = "AccountLocalStore_AccountId:" + signedIn.userId;
    const Json stored = preferences::value(recordKey);
    startUndrawn();
    ASSERT_TRUE(launchHold::isHolding());
    // The user ID and the child's name are there before the secrets are, which is enough to draw
    // the home page.
    EXPECT_EQ(center().userId(), signedIn.userId);
    EXPECT_EQ(account().bindingStudentName, signedIn.bindingStudentName);
    EXPECT_TRUE(account().password.isEmpty());
    EXPECT_TRUE(account().cookieProperty.isEmpty());
    // The remembered password in the settings is a secret as well and has to wait like the others.
    EXPECT_TRUE(center().accountPerferenceSetting()->userInputPassword.isEmpty());
    // Stored now, it would lose its secrets; as on a quit before the frame, nothing is written.
    EXPECT_FALSE(center().updateAccountLocalStore());
    EXPECT_EQ(preferences::value(recordKey), stored);

    qApp->removeEventFilter(&paintBlocker);
    app->window.update();
    settle();
    // Once the frame is drawn the password is back, and the session request below carries its
    // digest.
    EXPECT_EQ(account().password, signedIn.password);
    const QList<demo::Request> sessions = service.requests(sessionEndpoint);
    ASSERT_THAT(sessions, SizeIs(1));
    EXPECT_EQ(sessions[0]["pass"], digest::md5(sample::parent.password));
    // The messaging client and the pictures go without the session.
    const QList<demo::Request> requests = service.requests();
    // Picks the requests for the service's data, apart from the sign-in that creates the session.
    const auto needsTheSession = [](const demo::Request& request) {
        return request.path != sessionEndpoint &&
               (request.path.startsWith("/v1/") || request.path.startsWith("/mapi/"));
    };
    // Makes sure that the loop below has requests to look at.
    EXPECT_GT(std::ranges::count_if(requests, needsTheSession), 1);
    for (const demo::Request& request : requests) {
        if (needsTheSession(request)) {
            EXPECT_FALSE(request.cookie("qvk-session-id").isEmpty()) << request.path.toStdString();
        }
    }
}

TEST_F(Launch, SecretsThatCannotBeUnsealedAskForALoginAndLeaveTheStoredAccount)
{
    signIn();
    quit();
    const QString recordKey = "AccountLocalStore_AccountId:" + QString(sample::parent.userId);
    const Json stored = preferences::value(recordKey);
    // The same store in a data folder with another key.
    const QTemporaryDir otherHome;
    // The old value is captured before the next line replaces it, and is put back however the test
    // ends, also on a failed ASSERT.
    const auto backHome = qScopeGuard([home = qgetenv("QUILLMARK_HOME")] { qputenv("QUILLMARK_HOME", home); });
    qputenv("QUILLMARK_HOME", otherHome.path().toLocal8Bit());
    // The record is copied as it was sealed under the other folder, so here it can be found but
    // not opened. The list of accounts names its user, as after a normal sign-in.
    preferences::setValue(recordKey, stored.value());
    preferences::setValue("AccountStack", QJsonArray{sample::parent.userId});
    service.clearRequests();

    launch();
    EXPECT_TRUE(asksForLogin());
    // No account is current, not even one with empty secrets.
    EXPECT_EQ(center().account(), nullptr);
    EXPECT_FALSE(KWIMService::client().isServerConnected());
    quit();
    // Checked after the quit, when a half-read account could last have been written over the
    // stored one.
    EXPECT_EQ(preferences::value(recordKey), stored);
    EXPECT_THAT(requestedPaths(), IsEmpty());
}

TEST_F(Launch, AKeychainThatCannotBeReachedIsToldOfOnceAndKeepsTheSignInFromTheStore)
{
    // A desktop session whose bus is named, and that nothing answers on.
    const QTemporaryDir desktop;
    const auto backHome = qScopeGuard([home = qgetenv("QUILLMARK_HOME")] { qputenv("QUILLMARK_HOME", home); });
    // Without this variable the data folder follows XDG_DATA_HOME, which points into the temporary
    // directory.
    qunsetenv("QUILLMARK_HOME");
    qputenv("XDG_DATA_HOME", desktop.filePath("data").toLocal8Bit());
    qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + desktop.filePath("nothing-listens-here")).toLocal8Bit());

    launch();
    signInByClicks();
    EXPECT_EQ(confirmAlert(), "无法连接系统钥匙串，登录信息暂时无法保存");
    // The sign-in holds for this run although it could not be stored.
    EXPECT_NE(center().account(), nullptr);
    // Each store of the account is refused as the first was, without a word more.
    EXPECT_FALSE(center().updateAccountLocalStore());
    settle();
    EXPECT_FALSE(gui::isShown<KWAlertView>());
    quit();
    // No key file may appear in place of the keychain, and the account must not be stored without
    // its seal.
    EXPECT_FALSE(QFile::exists(paths::preferences() + "/sealing.key"));
    EXPECT_TRUE(preferences::value("AccountLocalStore_AccountId:" + QString(sample::parent.userId)).isNull());
}

TEST_F(Launch, ACopyKeptFromItsDataFolderShowsWhatArrivesAndWritesNothingUnderIt)
{
    launchSignedIn();
    quit();
    // Something that is no lock lies where the lock goes.
    ASSERT_TRUE(QDir().mkdir(DataFolderLock::path()));
    // Lists each entry with its size and time of change, so a rewritten file shows up as well as a
    // new or a deleted one. Sorting makes two lists comparable, as the iterator promises no order.
    const auto entries = [] {
        QStringList found;
        QDirIterator it(paths::home(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry = it.nextFileInfo();
            found << entry.filePath() + ' ' + QString::number(entry.size()) + ' ' +
                         QString::number(entry.lastModified().toMSecsSinceEpoch());
        }
        found.sort();
        return found;
    };
    // Taken once the obstacle lies in place, so that it belongs to both lists.
    const QStringList before = entries();
    // Stays alive to the end of the test, so the launch below runs under this lock's state.
    const DataFolderLock lock;
    ASSERT_EQ(lock.state(), DataFolderLock::State::NotAFile);

    launch();
    EXPECT_EQ(confirmAlert(), "数据文件夹中的 quillmark.lock 不是普通文件，数据无法保存");
    EXPECT_NE(center().account(), nullptr);
    // The stored data can still be read, and the click below shows that new data arrives and is
    // displayed.
    EXPECT_GT(KWExamModel::count(), 0);
    gui::clickText("更多考试动态");
    EXPECT_TRUE(gui::showsText("查看成绩单"));
    quit();
    // Compared after the quit, so that whatever is written on closing would be noticed too.
    EXPECT_EQ(entries(), before);
}

TEST_F(Launch, ArtworkThatAnotherQtVersionDrewIsRemovedOnceTheHomePageIsDrawn)
{
    const QString folder = paths::caches() + "/artwork";
    // The folder named after the running Qt version is the one to keep.
    const QString kept = folder + "/" + qVersion() + "/kept.pixels";
    // One picture from another version's folder and one lying loose beside the version folders;
    // both have to go.
    const QStringList others{folder + "/6.2.4/other.pixels", folder + "/before-versions.pixels"};
    for (const QString& path : others + QStringList{kept}) {
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(paths::writeAtomically(path, "pixels"));
    }
    signIn();
    startUndrawn();
    std::ignore = waitUntil([] { return false; }, 300ms);
    EXPECT_TRUE(QFile::exists(others[0])) << "the launch's first frame comes first";

    qApp->removeEventFilter(&paintBlocker);
    app->window.update();
    settle();
    // Waited for instead of checked at once, since the removal may end after the page has settled.
    EXPECT_TRUE(waitUntil([&] { return !QFile::exists(others[0]) && !QFile::exists(others[1]); }));
    // The other version's folder goes too, not just the picture in it.
    EXPECT_FALSE(QDir(folder + "/6.2.4").exists());
    EXPECT_TRUE(QFile::exists(kept));
}

TEST_F(Launch, NothingWaitsForAFrameThatDoesNotCome)
{
    // A login window is drawn like any other, but its launch holds nothing back.
    startUndrawn();
    EXPECT_FALSE(launchHold::isHolding());
    quit();

    signIn();
    startUndrawn();
    // No paint event gets through, yet the hold must end by itself; otherwise a window that is
    // never drawn would never send its requests.
    EXPECT_TRUE(waitUntil([] { return !launchHold::isHolding(); }));
    settle();
    // The held sign-in goes out once when the hold ends.
    EXPECT_THAT(service.requests(sessionEndpoint), SizeIs(1));
    quit();

    startUndrawn();
    // A hidden window will not be drawn, so hiding it ends the hold at once, without any wait.
    app->window.hide();
    EXPECT_FALSE(launchHold::isHolding());
}

TEST_F(Launch, AQuitBeforeTheFirstFrameSendsNothing)
{
    signIn();
    startUndrawn();
    ASSERT_TRUE(launchHold::isHolding());
    const LogRecorder log;
    // Destroys the application while its requests are still held.
    app.reset();
    // Gives anything left behind by the closed application the time to send a request.
    std::ignore = waitUntil([] { return false; }, 300ms);
    EXPECT_THAT(requestedPaths(), IsEmpty());
    EXPECT_THAT(log.lines().filter("QEventLoop"), IsEmpty());
    qApp->removeEventFilter(&paintBlocker);
}

TEST_F(Launch, ASignInBindsThePushAliasAndAnnouncesTheBanner)
{
    launch();
    const LogRecorder log;
    signInByClicks();
    // One line that names both the alias and this user: the binding happens once per sign-in.
    EXPECT_THAT(log.lines().filter("alias").filter(sample::parent.userId), SizeIs(1));

    ASSERT_THAT(posted[KWNotification::bannerConfigured], SizeIs(1));
    const Json banner = posted[KWNotification::bannerConfigured].first();
    EXPECT_EQ(banner["eventUrl"].text(), service.url("/banner.html"));
    QImage picture;
    // The picture arrives through the callback, perhaps later, so it is looked at after settling.
    ImageCache::shared().load(banner["banner"].text(), &observer, [&](const QImage& image) { picture = image; });
    settle();
    EXPECT_FALSE(picture.isNull());

    signOut();
    EXPECT_THAT(log.lines().filter("unbound").filter(sample::parent.userId), SizeIs(1));
}

TEST_F(Launch, TheTutorialShowsOncePerVersion)
{
    // Lets the launch show the tutorial, which the other tests go without.
    showsTutorial = true;
    launch();
    auto* tutorial = gui::find<KWTutorialView>();
    // Each flick to the left turns one page. The button must be missing after the first and is
    // there after the second.
    gui::flick(tutorial, {-120, 0});
    EXPECT_FALSE(gui::showsText("立即体验"));
    gui::flick(tutorial, {-120, 0});
    gui::clickText("立即体验");
    EXPECT_FALSE(gui::isShown<KWTutorialView>());

    launch();
    EXPECT_FALSE(gui::isShown<KWTutorialView>());

    // An older stored version makes the application look updated, so the tutorial returns; this
    // time it is skipped.
    preferences::setValue("appVersion", "1.0.0");
    launch();
    gui::clickText("跳过");
    EXPECT_FALSE(gui::isShown<KWTutorialView>());
}

TEST_F(Launch, EachTabHasItsOwnStackAndPushedScreensHideTheBar)
{
    launchSignedIn();
    EXPECT_THAT(gui::texts(gui::find("tabBar")), ElementsAre("孩子", "提分", "我的"));
    const KWViewController* home = topScreen();
    selectTab(Tab::Improve);
    EXPECT_FALSE(home->isVisible());
    EXPECT_THAT(gui::pictures(gui::find("tabBar")),
                ElementsAre("tab_child_default", "tab_improve_selected", "tab_me_default"));

    // Pushed onto the improve tab's stack, where it has to remain while another tab is in front.
    const KWViewController* pushed = open(new KWViewController);
    EXPECT_FALSE(gui::isShown("tabBar"));
    routes().selectTab(Tab::Child);
    EXPECT_TRUE(home->isVisible());
    selectTab(Tab::Improve);
    // The same screen is on top again, and with it the bar is hidden again.
    EXPECT_EQ(topScreen(), pushed);
    EXPECT_FALSE(gui::isShown("tabBar"));
    goBack();
    EXPECT_TRUE(gui::isShown("tabBar"));
}

TEST_F(Launch, ATabIsBuiltWhenFirstShownWithWhatReachedItBefore)
{
    // Looks for a screen of exactly the tab's root class anywhere under the window, shown or not.
    const auto isBuilt = [this](Tab tab) {
        const QMetaObject& root = tab == Tab::Improve ? KWImproveViewController::staticMetaObject
                                                      : KWPersonalCenterViewController::staticMetaObject;
        for (const QObject* screen : app->window.findChildren<KWViewController*>()) {
            if (screen->metaObject() == &root)
                return true;
        }
        return false;
    };
    launchSignedIn();
    EXPECT_FALSE(isBuilt(Tab::Improve));
    EXPECT_FALSE(isBuilt(Tab::Me));

    // The account changes and a notice comes in while the tab is not yet built, so it has missed
    // both.
    signOut();
    signInByClicks(sample::otherParent);
    KWNotice unread;
    ASSERT_TRUE(unread.insertOrReplace());
    NotificationCenter::post(KWNotification::refreshBadges);
    // The dot on the bar does not need the tab behind it.
    EXPECT_TRUE(gui::isShown("badgeDot"));
    EXPECT_FALSE(isBuilt(Tab::Me));

    selectTab(Tab::Me);
    EXPECT_TRUE(isBuilt(Tab::Me));
    // Built late, the tab reads the current child and the unread count itself instead of relying
    // on notifications sent before.
    EXPECT_TRUE(gui::showsText(account().bindingStudentName + "的家长"));
    EXPECT_EQ(gui::find<Label>("badgeLabel")->text(), "1");
    EXPECT_FALSE(isBuilt(Tab::Improve));
    selectTab(Tab::Improve);
    EXPECT_TRUE(isBuilt(Tab::Improve));
    // One request, so what was posted before the tab existed has not piled up into several loads.
    EXPECT_EQ(service.requests("/v1/practices/weak-knowledges").size(), 1);
}

TEST_F(Launch, TheDotAndTheWindowTitleFollowTheCurrentChildsUnreadNotices)
{
    launchSignedIn();
    KWNotice::removeAll();
    // Two unread notices and one read one, so the count must be 2 and not 3.
    for (const bool isRead : {false, true, false}) {
        KWNotice notice;
        notice.isRead = isRead;
        ASSERT_TRUE(notice.insertOrReplace());
    }
    NotificationCenter::post(KWNotification::refreshBadges);
    EXPECT_TRUE(gui::isShown("badgeDot"));
    EXPECT_EQ(app->window.windowTitle(), "Quillmark (2)");
    EXPECT_EQ(routes().iconBadgeNumber(), 2);

    signOut();
    EXPECT_FALSE(gui::isShown("badgeDot"));
    EXPECT_EQ(app->window.windowTitle(), "Quillmark");
}

TEST_F(Launch, ANotificationOpensItsScreenForASignedInParentOnly)
{
    // The mode is text here and a number in the payloads below; the text form opens the page as
    // well.
    const QJsonObject webPage{{"mode", "0"}, {"data", service.url("/banner.html")}};
    launch(webPage);
    // Nobody is signed in, so the notification adds no screen to the child's tab.
    EXPECT_THAT(tabs()->navigationController(Tab::Child)->viewControllers(), SizeIs(1));

    signInByClicks();
    // A mode without its data, data without a mode, a mode that notifications do not have, an
    // unknown mode, and 4294967296. That last one is 2 to the power of 32 and would turn into mode
    // 0 if it were cut to 32 bits, opening a page.
    for (const char* nowhere : {R"({"mode":0})", R"({"data":"a.example"})", R"({"mode":2})", R"({"mode":7})",
                                R"({"mode":4294967296,"data":"a.example"})"}) {
        launch(json(nowhere));
        EXPECT_THAT(stack()->viewControllers(), SizeIs(1)) << nowhere;
    }

    service.clearRequests();
    launch(webPage);
    EXPECT_EQ(top<KWWebViewController>()->urlStr, service.url("/banner.html"));
    // Web pages have cookies of their own: the session stays with the application's requests.
    ASSERT_TRUE(waitUntil([this] { return !service.requests("/banner.html").isEmpty(); }));
    EXPECT_TRUE(service.lastRequest("/banner.html").cookie("qvk-session-id").isEmpty());
    // The session does exist; the page's request just does not carry it.
    EXPECT_FALSE(KWNetworkUtil::sessionCookie().isEmpty());
}

TEST_F(Launch, EachJumpModeMakesItsScreenForTheSourcesThatHaveIt)
{
    launchSignedIn();
    // A real exam ID, as the mode for a score sheet gives no screen for an exam that is not found.
    const QString exam = KWScoreRankService::fetchNewestExam()->examId;
    constexpr auto notification = Routes::JumpSource::Notification;
    constexpr auto advertisement = Routes::JumpSource::Advertisement;
    const struct {
        std::vector<Routes::JumpSource> sources;
        int mode;
        QString data;
        // The class name of the expected screen; empty when the jump leads nowhere.
        QString screen;
    } jumps[] = {
        {{notification, advertisement}, 0, "a.example", "KWWebViewController"},
        {{notification, advertisement}, 0, "", ""},
        {{advertisement}, 2, "", "KWAnalyticReportViewController"},
        {{notification}, 2, "", ""},
        {{notification, advertisement}, 3, "", "KWRankOtherViewController"},
        {{notification, advertisement}, 5, "", "KWTutorListViewController"},
        {{notification, advertisement}, 6, "", "KWPracticeListViewController"},
        {{notification, advertisement}, 9, "", "KWNoticeCenterViewController"},
        {{notification, advertisement}, 10, "", "KWAboutViewController"},
        {{notification}, 11, exam, "KWScoreQueryDetailViewController"},
        {{notification}, 11, "no such exam", ""},
        {{advertisement}, 11, exam, ""},
    };
    for (const auto& [sources, mode, data, screen] : jumps) {
        for (const Routes::JumpSource source : sources) {
            // The screen is made but not pushed, so it is owned and deleted here.
            const std::unique_ptr<KWViewController> made(routes().screenForJump(source, mode, data));
            EXPECT_EQ(made ? made->metaObject()->className() : QString(), screen)
                << "mode " << mode << " from source " << int(source);
        }
    }
    // Modes that neither source has. They get a valid exam ID, so that the refusal is due to the
    // mode.
    for (const int nowhere : {-1, 1, 4, 7, 8, 12})
        for (const Routes::JumpSource source : {notification, advertisement})
            EXPECT_EQ(routes().screenForJump(source, nowhere, exam), nullptr) << nowhere;
}

TEST_F(Launch, OnlyAReturnFromTheBackgroundIsAnnounced)
{
    launchSignedIn();
    posted.clear();
    // Becoming active without having been inactive is no return, and neither is becoming inactive.
    // Just the change from inactive to active below posts the notification.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_THAT(posted[KWNotification::willEnterForeground], IsEmpty());
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_THAT(posted[KWNotification::willEnterForeground], SizeIs(1));
}

} // namespace
