/*
 * Checks the list of notices together with the unread counts shown elsewhere: the badges of the
 * tab and the page, and the window title. Notices come from the demo service by a push or a pull
 * and are stored locally, so list and counts must agree with the store after opening, clearing, a
 * failed pull or a change of child. The tests open the list by way of the Me tab or a launch jump,
 * and read its rows by their labels.
 */
#include "app/KWIMService.h"
#include "demo/messaging/Notices.h"
#include "me/view/KWNoticeCenterTableViewCell.h"
#include "me/view/KWNoticeCenterViewController.h"
#include "me/view/KWNoticeWebViewController.h"
#include "me/view/KWPersonalCenterViewController.h"
#include "support/gui/AppTest.h"
#include "support/gui/Web.h"
#include "ui/KWTableView.h"

using namespace testing;

namespace {

constexpr auto pull = "/msg_box/queryBoxPb";

class NoticeCenter : public AppTest {
protected:
    using AppTest::AppTest;

    void openList()
    {
        selectTab(Routes::Tab::Me);
        gui::clickText("通知中心");
        top<KWNoticeCenterViewController>();
    }

    static QStringList listed()
    {
        QStringList texts;
        for (const QWidget* label : gui::findAll("contentLabel"))
            texts.append(gui::textOf(label));
        return texts;
    }
};

TEST_F(NoticeCenter, AnArrivingNoticeLightsTheBadgesUntilItIsOpened)
{
    launchSignedIn(demo::sample::otherParent);
    selectTab(Routes::Tab::Me);
    EXPECT_FALSE(gui::isShown("badgeDot"));
    EXPECT_FALSE(gui::isShown("badgeLabel"));

    demo::sendNotice(service, "明天<b>春游</b>", demo::sample::otherParent.userId);
    EXPECT_EQ(gui::textOf(gui::find("badgeLabel")), "1");
    EXPECT_TRUE(gui::isShown("badgeDot"));
    EXPECT_EQ(app->window.windowTitle(), "Quillmark (1)");

    openList();
    // The list shows the markup literally, while the page opened from it renders it, which is why
    // the text awaited there is without tags.
    EXPECT_THAT(gui::texts(gui::find<KWNoticeCenterTableViewCell>()), ElementsAre("明天<b>春游</b>", "刚刚"));
    gui::clickText("明天<b>春游</b>");
    web::waitForText(top<KWNoticeWebViewController>()->webView, "春游");
    goBack();
    // The mark in the row goes on returning to the list; the badges are looked at one step further
    // back.
    EXPECT_FALSE(gui::isShown("unreadImageView"));
    goBack();
    EXPECT_FALSE(gui::isShown("badgeDot"));
    EXPECT_FALSE(gui::isShown("badgeLabel"));
    EXPECT_EQ(app->window.windowTitle(), "Quillmark");
}

TEST_F(NoticeCenter, ListsNewestFirstAndCountsAnOpenedNoticeOnce)
{
    launchSignedIn();
    openList();
    ASSERT_EQ(listed().size(), demo::sampleNoticeCount);
    EXPECT_TRUE(listed().first().contains("错题本有更新"));
    EXPECT_TRUE(listed().last().startsWith("欢迎使用"));

    // Opening the same notice a second time must leave the count at one less than the total, not
    // two.
    for (int time = 0; time < 2; ++time) {
        gui::clickText("下周五下午召开家长会，请准时参加");
        EXPECT_EQ(routes().iconBadgeNumber(), demo::sampleNoticeCount - 1);
        goBack();
        EXPECT_EQ(gui::findAll("unreadImageView").size(), demo::sampleNoticeCount - 1);
    }
}

TEST_F(NoticeCenter, ClearedNoticesDoNotComeBack)
{
    launchSignedIn();
    openList();
    gui::clickText("清空");
    // Cancelling must leave the store untouched, so it is counted before the clearing is
    // confirmed.
    gui::clickText("取消");
    EXPECT_EQ(KWNotice::count(), demo::sampleNoticeCount);

    gui::clickText("清空");
    EXPECT_EQ(confirmAlert(), "确定要清空所有消息吗？");
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_FALSE(topScreen()->rightBarButton()->isEnabled());
    EXPECT_EQ(routes().iconBadgeNumber(), 0);

    // A new launch reads the store and pulls again, and neither may bring the cleared notices
    // back.
    launch();
    openList();
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_EQ(toasts.take(), "您还没有历史消息哦");
    EXPECT_FALSE(topScreen()->rightBarButton()->isEnabled());
}

TEST_F(NoticeCenter, ASlowPullBlocksNothingAndAFailedOneShowsWhatIsStored)
{
    launchSignedIn();
    KWNotice::removeAll();
    // The badge is brought to the emptied store first, so the 6 expected below can only come from
    // the pull.
    routes().changeBadge();
    service.once(pull).hang();
    openList();
    waitUntilHeld(pull);
    EXPECT_TRUE(gui::isLoading());
    goBack();
    top<KWPersonalCenterViewController>();
    // The answer arrives after its page was left, and still has to be stored and counted.
    service.release();
    EXPECT_EQ(gui::textOf(gui::find("badgeLabel")), "6");

    service.once(pull).answerBytes("", 500);
    openList();
    EXPECT_FALSE(gui::isLoading());
    EXPECT_EQ(listed().size(), demo::sampleNoticeCount);
    // This also holds if there was no toast at all; what it rules out is one with a text.
    EXPECT_THAT(toasts.texts(), Each(""));
}

TEST_F(NoticeCenter, OpensByAJumpAndNeverKeepsAnotherChildsRows)
{
    launchSignedIn();
    launch(json(R"({"mode": 9})"));
    top<KWNoticeCenterViewController>();
    // Rows must be there first, or the empty list after the switch would prove nothing.
    EXPECT_THAT(listed(), Not(IsEmpty()));
    switchToChild(1);
    EXPECT_THAT(listed(), IsEmpty());
}

class LongNoticeCenter : public NoticeCenter {
protected:
    LongNoticeCenter()
        : NoticeCenter({.large = true})
    {
    }
};

TEST_F(LongNoticeCenter, BuildsOnlyTheRowsInView)
{
    launchSignedIn();
    selectTab(Routes::Tab::Me);
    EXPECT_EQ(gui::textOf(gui::find("badgeLabel")), "5000");
    openList();
    auto* table = gui::find<KWTableView>();
    ASSERT_EQ(table->numberOfRows(0), demo::largeNoticeCount);
    // The newest notice comes first, so the last row holds the oldest, numbered 1.
    table->scrollToRow(0, demo::largeNoticeCount - 1);
    gui::waitForText("第1期作业提醒");
    // Pending events run before the count, so that rows whose deletion was deferred are not
    // counted.
    drainEvents();
    EXPECT_LT(table->findChildren<KWNoticeCenterTableViewCell*>().size(), 20);
}

} // namespace
