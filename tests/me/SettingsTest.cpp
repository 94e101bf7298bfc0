/*
 * Drives the settings, about and feedback screens by clicking their labels, and checks what is
 * shown, requested, opened and left on disk. The fixture signs in and stops at the Me tab, from
 * where most tests go on with openSettings(). Answers are scripted beforehand with service.once(),
 * while desktop decides which URL schemes have a handler and records what was opened. Of the two
 * sign-out tests, one reads the account store and the other looks for leftovers on the screen.
 */
#include "account/view/KWLoginViewController.h"
#include "app/AppConfig.h"
#include "app/KWEnvManager.h"
#include "me/view/KWAboutHeaderView.h"
#include "me/view/KWAboutViewController.h"
#include "me/view/KWPersonalCenterViewController.h"
#include "platform/Caches.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "platform/Secrets.h"
#include "support/gui/AppTest.h"
#include "support/gui/Desktop.h"
#include "support/gui/Web.h"
#include "ui/KWTableView.h"
#include "ui/web/KWWebViewController.h"

#include <QClipboard>

using namespace testing;

namespace {

constexpr auto groupKey = "/mapi/v1/setting/qqGroupKey";

class Settings : public AppTest {
protected:
    void SetUp() override
    {
        launchSignedIn();
        selectTab(Routes::Tab::Me);
    }

    // Clicks a row of the Me tab, so a test that opens the settings a second time has to go back
    // first.
    void openSettings()
    {
        gui::clickText("设置");
        settle();
    }

    Desktop desktop;
};

TEST_F(Settings, ClearingTheCacheShowsOnBothScreens)
{
    // Every cache counts and goes: pictures, drawn artwork and the advertisement's fitted pixels. What they are made
    // again from stays, such as the advertisement's picture.
    const QString caches = paths::caches();
    const QStringList cached{caches + "/images/filler", caches + "/artwork/" + qVersion() + "/filler.pixels",
                             caches + "/advertisement.pixels"};
    const QString source = paths::documents() + "/kKWAdvertisementPath";
    ASSERT_TRUE(paths::writeAtomically(source, QByteArray(300'000, 'x')));
    qint64 size = 0;
    for (const QString& path : cached) {
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(paths::writeAtomically(path, QByteArray(250'000, 'x')));
        size += 250'000;
    }
    // Brings the total to 1,000,000 bytes whatever else is cached: the other two files hold
    // 500,000, so with 20,000 bytes from elsewhere this one gets 480,000. Divided by 1,048,576
    // that is 0.954, shown as 0.95M. The sum works while the rest stays below 500,000 bytes.
    ASSERT_TRUE(paths::writeAtomically(cached[0], QByteArray(1'000'000 - (caches::diskSize() - size) - 500'000, 'x')));
    openSettings();
    gui::clickText("0.95M");
    gui::clickText("试题缓存");
    gui::waitForText("0.00M");
    EXPECT_FALSE(gui::isLoading());
    for (const QString& path : cached)
        EXPECT_FALSE(QFile::exists(path)) << qPrintable(path);
    EXPECT_EQ(paths::read(source).size(), 300'000);
    goBack();
    EXPECT_TRUE(gui::showsText("0.00M"));
}

TEST_F(Settings, TheGroupIsFetchedElseStoredElseTheFallback)
{
    // Cancels the prompt instead of joining, so the clipboard check at the end can tell whether
    // merely showing a number copies it.
    const auto expectGroup = [this](const QString& number) {
        openSettings();
        gui::clickText("用户反馈");
        EXPECT_TRUE(gui::showsText("群号" + number + "已经复制")) << number.toStdString();
        gui::clickText("取消");
        goBack();
    };
    // The order matters, because a fetched number is stored. A failure before any success gives
    // the fallback, and 100200300 is the demo's unscripted answer. Once 555 has come, neither an
    // answer without data nor one that never arrives displaces it.
    service.once(groupKey).failWith(500);
    expectGroup(KWEnvManager::sharedInstance().fallbackQQGroupNumber);
    expectGroup("100200300");
    EXPECT_EQ(service.lastRequest(groupKey)["deviceType"], "2");
    service.once(groupKey).setMember("groupNumber", "555");
    expectGroup("555");
    service.once(groupKey).answerData(QJsonValue::Undefined);
    expectGroup("555");
    service.once(groupKey).hang();
    expectGroup("555");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
}

TEST_F(Settings, JoiningCopiesTheNumberAndAsksQQForExactlyThatGroup)
{
    // Unencoded, & would begin another query parameter and # would end the query, so 1&x=2 has to
    // travel as 1%26x%3D2.
    service.once(groupKey).setMember("groupNumber", "1&x=2").setMember("groupKey", "a#b");
    openSettings();
    gui::clickText("用户反馈");
    gui::clickText("一键加群");
    EXPECT_EQ(toasts.take(), "找不到QQ！请更新最新版QQ再试。");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1&x=2");

    desktop.install("mqqapi");
    gui::clickText("用户反馈");
    gui::clickText("一键加群");
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first().toEncoded(), "mqqapi://card/show_pslcard?src_type=internal&version=1"
                                                  "&uin=1%26x%3D2&key=a%23b&card_type=group&source=external");
}

TEST_F(Settings, FeedbackAndRatingOpenInTheBrowserIfThereIsOne)
{
    openSettings();
    const LogRecorder log;
    // The feedback page is a plain http address and the store page an https one, so both schemes
    // need a handler.
    desktop.install("http");
    desktop.install("https");
    gui::clickText("产品建议");
    gui::clickText("关于我们");
    EXPECT_TRUE(gui::showsText("当前版本：V" + AppConfig::version(), top<KWAboutViewController>()));
    // The two clicks record three events, and ElementsAre fixes their number and order. The
    // recorder starts after openSettings(), which keeps earlier events out.
    EXPECT_THAT(log.events(), ElementsAre("click_mine_feedback", "click_mine_feedback", "click_mine_aboutus"));

    gui::clickText("给个好评");
    EXPECT_THAT(desktop.opened, ElementsAre(QUrl(service.url("/#/feedback")),
                                            QUrl("https://store.example/apps/quillmark?l=zh&ls=1&mt=8")));
    EXPECT_THAT(toasts.texts(), IsEmpty());
}

TEST_F(Settings, WithoutABrowserFeedbackOpensInTheApplicationsOwnPage)
{
    openSettings();
    // The feedback address is http, so a handler for https alone does not count as a browser for
    // it.
    desktop.install("https");
    gui::clickText("产品建议");
    auto* page = top<KWWebViewController>();
    EXPECT_EQ(page->urlStr, service.url("/#/feedback"));
    web::waitForText(page->webView, "你的每一条建议，我们都会认真阅读");
    EXPECT_EQ(page->title(), "产品建议");
    EXPECT_THAT(desktop.opened, IsEmpty());
    EXPECT_THAT(toasts.texts(), IsEmpty());
}

TEST_F(Settings, TheColouredHeadersFollowAPull)
{
    // Measures against the offset actually reached, not the 120 dragged: at an offset of -50, a
    // view resting at 237 must be 287 high.
    const auto whilePulled = [](QWidget* view, int restingHeight) {
        auto* table = gui::find<KWTableView>();
        ASSERT_TRUE(table->beginDrag({}, {0, 1}));
        table->dragMoved({0, 120});
        ASSERT_LT(table->contentOffset(), 0);
        EXPECT_EQ(view->geometry(), QRect(0, 0, theme::screenWidth, restingHeight - table->contentOffset()));
        table->dragEnded({});
        EXPECT_EQ(view->height(), restingHeight);
    };
    whilePulled(topScreen()->findChild<QWidget*>("tableHeaderBackGroudView"), 0);
    launch(json(R"({"mode": 10})"));
    whilePulled(gui::find<KWAboutHeaderView>(), 237);
}

/// The session cookie as the account store keeps it for the account: the properties, or "unreadable".
QString storedSessionOf(const QString& userId)
{
    const QString sealed =
        preferences::value("AccountLocalStore_AccountId:" + userId)["account"]["cookieProperty"].text();
    // After a sign-out the record must still unseal, since a failure gives a word that the
    // comparison there rejects.
    const auto cookie = secrets::unseal(sealed);
    return cookie ? Json::parse(*cookie)["Value"].text() : "unreadable";
}

TEST_F(Settings, SigningOutForgetsTheStoredSessionButNotTheLogin)
{
    // Copied before the sign-out, which clears the account it is read from.
    const QString userId = account().userId;
    center().updateAccountLocalStore();
    EXPECT_THAT(storedSessionOf(userId).toStdString(), SizeIs(Gt(8u)));

    openSettings();
    gui::clickText("退出");
    top<KWLoginViewController>();
    EXPECT_EQ(storedSessionOf(userId), "");
    const auto logins = center().fetchUserInputLoginNameAndInputPassword();
    ASSERT_THAT(logins, SizeIs(1));
    EXPECT_EQ(logins[0].accountPassword, demo::sample::parent.password);
}

TEST_F(Settings, SigningOutLeavesNothingOfTheChild)
{
    const QString childName = service.sampleChild().name;
    EXPECT_THAT(gui::texts(topScreen()), IsSupersetOf({childName, QString(childName + "的家长")}));
    // The same screen object serves the next account, as the comparison below confirms, so texts
    // of the first child could survive in it.
    KWViewController* personalCenter = topScreen();
    openSettings();
    gui::clickText("退出");
    top<KWLoginViewController>();
    EXPECT_FALSE(center().account());
    EXPECT_FALSE(gui::showsText(childName));
    EXPECT_FALSE(gui::isShown("badgeLabel"));
    EXPECT_EQ(app->window.windowTitle(), "Quillmark");

    signInByClicks(demo::sample::otherParent);
    EXPECT_FALSE(gui::showsText(childName));
    selectTab(Routes::Tab::Me);
    EXPECT_EQ(topScreen(), personalCenter);
    EXPECT_TRUE(gui::showsText(account().bindingStudentName + "的家长"));
}

} // namespace
