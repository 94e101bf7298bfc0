/*
 * Visits the screens behind the me tab, along with sharing, the teacher's page, the advertisement
 * at launch and publishing. Most are reached by clicks, a few are opened directly. Where a screen
 * depends on the desktop or on an offer of the service, the test prepares that before launching.
 */
#include "Tour.h"
#include "demo/BootPage.h"
#include "me/view/KWAboutViewController.h"
#include "me/view/KWClearCacheViewController.h"
#include "me/view/KWCommonProblemViewController.h"
#include "me/view/KWNoticeCenterViewController.h"
#include "me/view/KWNoticeWebViewController.h"
#include "me/view/KWPersonalCenterViewController.h"
#include "me/view/KWProfileViewController.h"
#include "me/view/KWPublishViewController.h"
#include "me/view/KWSettingViewController.h"
#include "me/view/KWTeacherInfoViewController.h"
#include "score/view/KWScoreQueryDetailViewController.h"
#include "support/ManualClock.h"
#include "support/gui/Desktop.h"
#include "support/gui/Web.h"

TEST_F(Tour, MePersonalCenter)
{
    launchSignedIn();
    selectTab(Routes::Tab::Me);
    picture<KWPersonalCenterViewController>();
    gui::click("avatarButton");
    picture<KWProfileViewController>();
    goBack();
    gui::clickText("常见问题");
    picture<KWCommonProblemViewController>();
    goBack();

    gui::clickText("设置");
    picture<KWSettingViewController>();
    gui::clickText("用户反馈");
    picture<KWSettingViewController>("group");
    // The choice of feedback groups lies over the settings and has to be closed before the next
    // row can be clicked.
    gui::clickText("取消");
    gui::clickText("清除缓存");
    picture<KWClearCacheViewController>();
    goBack();
    gui::clickText("关于我们");
    picture<KWAboutViewController>();
}

TEST_F(Tour, MeNotices)
{
    launchSignedIn();
    selectTab(Routes::Tab::Me);
    gui::clickText("通知中心");
    gui::clickText("下周五下午召开家长会，请准时参加");
    web::waitForText(top<KWNoticeWebViewController>()->webView, "尊敬的家长");
    picture<KWNoticeWebViewController>();
    goBack();
    // The list is pictured only now, after one of its notices has been opened.
    picture<KWNoticeCenterViewController>();
    gui::clickText("清空");
    confirmAlert();
    picture<KWNoticeCenterViewController>("cleared");
}

TEST_F(Tour, MeSharingAndTeacher)
{
    Desktop desktop;
    // Both applications are installed before the launch, so that the sharing dialog finds them.
    desktop.install("mqq");
    desktop.install("weixin");
    launchSignedIn();
    gui::click(open(new KWScoreQueryDetailViewController(ForJump()))->rightBarButton());
    pictureWindow("KWShareAlertView");
    gui::clickText("取消");
    gui::click("nameLabel", gui::find("commentView"));
    picture<KWTeacherInfoViewController>();

    goBack();
    // The teacher's page has loaded once already. With the replies dropped, opening it again shows
    // the failure and its retry button.
    service.always("").drop();
    gui::click("nameLabel", gui::find("commentView"));
    gui::find("retryButton", top<KWTeacherInfoViewController>());
    picture<KWTeacherInfoViewController>("failed");
}

TEST_F(Tour, MeAdvertisement)
{
    ManualClock clock;
    service.state<demo::BootPage>().isOffered = true;
    launchSignedIn();
    // The first launch only fetches the advertisement and stores it as a file. The second one can
    // show it, so it must not start before the file exists.
    ASSERT_TRUE(waitUntil([] { return QFile::exists(AdvertisementStore::filePath()); }));
    launch();
    gui::find("advertisementView");
    pictureWindow("KWAdvertisementService");
}

TEST_F(Tour, MePublish)
{
    Desktop desktop;
    launchSignedIn();
    open(new KWPublishViewController);
    picture<KWPublishViewController>();
    gui::type("textView", "这次月考数学进步很大，错题也都订正完了。谢谢老师的耐心辅导！");
    // The photo is made from an image of the application, so the test needs no file of its own. It
    // must be on disk before the dialog is asked for it.
    Image("app_icon").toImage().save(desktop.path("photo.png"));
    gui::click("addButton");
    Desktop::chooseFile(desktop.path("photo.png"));
    // The button to remove a photo appears once one is attached, so finding it means that the form
    // is ready for the picture.
    gui::find("removeButton");
    picture<KWPublishViewController>("filled");
}
