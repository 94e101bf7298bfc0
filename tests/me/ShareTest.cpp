/*
 * Checks the share sheet from the choice of a target to the file that is written. The fixture
 * opens a bare page and takes the share helper that belongs to it; a test then begins a share,
 * clicks a target and answers the save dialog through Desktop. Saved pictures and link texts are
 * read back from disk, and uploads for QQ空间 are counted at the demo service.
 */
#include "demo/messaging/ObjectStore.h"
#include "me/view/KWViewControllerShareUtil.h"
#include "platform/Paths.h"
#include "report/view/KWAnalyticReportViewController.h"
#include "score/view/KWScoreQueryDetailViewController.h"
#include "support/gui/AppTest.h"
#include "support/gui/Desktop.h"
#include "ui/ImageExt.h"
#include "ui/ScrollView.h"

using namespace testing;

namespace {

constexpr auto upload = "PUT /:key";

class Share : public AppTest {
protected:
    void SetUp() override
    {
        launchSignedIn();
        util = KWViewControllerShareUtil::of(open(new KWViewController));
        util->setShareText("快来看看");
    }

    static QStringList sheetTexts() { return gui::texts(gui::find<KWShareAlertView>()); }

    /// Saves to a file of that name and returns its path.
    QString save(const QString& name)
    {
        Desktop::chooseFile(desktop.path(name));
        gui::waitForText("分享成功");
        // The success message can appear while the sheet is still closing, so its absence is
        // checked only after things settle.
        settle();
        EXPECT_FALSE(gui::isShown<KWShareAlertView>());
        return desktop.path(name);
    }

    Desktop desktop;
    KWViewControllerShareUtil* util = nullptr;
    // Shared pictures come out at twice this size, so 20 by 30 is expected as 40 by 60, both in
    // the saved file and in the uploaded JPEG.
    const QImage picture = ImageExt::imageWithColor(theme::green, {20, 30});
};

TEST_F(Share, AScoreSheetAndAReportGoOutAsOneLongPicture)
{
    const auto shareTopScreen = [this](const QString& file, const QString& words) {
        // Measured before the sheet opens. The picture must be taller than twice the whole
        // scrolled page, not just the visible part of it.
        const int pageHeight = gui::find<ScrollView>("scrollView")->contentLength();
        gui::click(topScreen()->rightBarButton());
        gui::clickText("新浪微博");
        const QImage saved(save(file));
        EXPECT_EQ(saved.width(), 2 * theme::screenWidth);
        EXPECT_GT(saved.height(), 2 * std::max(pageHeight, theme::screenHeight));
        EXPECT_TRUE(saved.text("Description").contains(words));
    };
    open(new KWScoreQueryDetailViewController(ForJump()));
    shareTopScreen("scores.png", "一分耕耘一分收获");
    gui::clickText("查看分析报告");
    top<KWAnalyticReportViewController>();
    shareTopScreen("report.png", "全科分析报告");
}

TEST_F(Share, OffersTheInstalledTargetsAndClosesThreeWays)
{
    // A null picture opens no sheet at all.
    util->beginShareWithImage({});
    EXPECT_FALSE(gui::isShown<KWShareAlertView>());

    util->beginShareWithImage(picture);
    EXPECT_THAT(sheetTexts(), ElementsAre("新浪微博", "取消"));
    gui::click("maskView");
    EXPECT_FALSE(gui::isShown<KWShareAlertView>());

    desktop.install("weixin");
    util->beginShareWithWebUrl("https://example.org", picture);
    // The kind of content matters as well as the installed schemes: a link is not offered to 新浪微博,
    // while a picture is, even with nothing installed.
    EXPECT_THAT(sheetTexts(), ElementsAre("微信好友", "朋友圈", "取消"));
    gui::clickText("取消");
    EXPECT_FALSE(gui::isShown<KWShareAlertView>());

    desktop.install("mqq");
    util->beginShareWithImage(picture);
    EXPECT_THAT(sheetTexts(), ElementsAre("QQ好友", "QQ空间", "微信好友", "朋友圈", "新浪微博", "取消"));
    gui::pressKey(Qt::Key_Escape);
    EXPECT_FALSE(gui::isShown<KWShareAlertView>());
    // The root and the page from SetUp: Escape must close the sheet without also leaving the page.
    EXPECT_EQ(stack()->viewControllers().size(), 2);
}

TEST_F(Share, AnImageShareAfterALinkShareDoesNotPostTheLink)
{
    desktop.install("mqq");
    util->setTitleText("成绩单");
    util->beginShareWithWebUrl("https://example.org/a", picture);
    gui::clickText("QQ好友");
    EXPECT_EQ(paths::read(save("link.txt")), "成绩单\n快来看看\nhttps://example.org/a\n");

    // The same helper is used again, so the address left from the link share must not turn this
    // into a text file.
    util->beginShareWithImage(picture);
    gui::clickText("QQ好友");
    EXPECT_EQ(QImage(save("picture.png")).size(), QSize(40, 60));
    EXPECT_THAT(service.requests(upload), IsEmpty());
}

TEST_F(Share, QQZoneUploadsOncePerSheetAndAgainAfterAFailure)
{
    desktop.install("mqq");
    util->beginShareWithImage(picture);
    service.once(upload).answerBytes("", 500);
    gui::clickText("QQ空间");
    gui::waitForText("分享失败");
    EXPECT_FALSE(gui::isLoading());

    // The failed upload left the sheet open. This click uploads for the second time, and
    // cancelling the dialog is not reported as a failure. The third click reuses the uploaded
    // picture, so the count stays at two until a new sheet is begun.
    gui::clickText("QQ空间");
    Desktop::cancelDialog();
    EXPECT_THAT(toasts.texts(), Contains("分享失败").Times(1));
    gui::clickText("QQ空间");
    const QString address = QImage(save("zone.png")).text("Source");
    EXPECT_EQ(service.requests(upload).size(), 2);
    const QByteArray uploaded = service.state<demo::ObjectStore>().objects.value(address.section("attachmentId=", 1));
    EXPECT_EQ(QImage::fromData(uploaded, "JPEG").size(), QSize(40, 60));

    util->beginShareWithImage(picture);
    gui::clickText("QQ空间");
    Desktop::cancelDialog();
    EXPECT_EQ(service.requests(upload).size(), 3);
}

TEST_F(Share, AnUploadThatOutlivesItsSheetSharesNothing)
{
    desktop.install("mqq");
    util->beginShareWithImage(picture);
    service.once(upload).hang();
    gui::clickText("QQ空间");
    // The request must have reached the service before the sheet closes, or there would be no late
    // answer to test.
    waitUntilHeld(upload);
    gui::pressKey(Qt::Key_Escape);
    // With a new sheet open, the answer to the old upload could be taken for its own and bring up
    // a save dialog.
    util->beginShareWithImage(picture);
    service.release();
    settle();
    EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(Share, APictureThatCannotBeSavedIsAFailure)
{
    util->beginShareWithImage(picture);
    gui::clickText("新浪微博");
    // Linux lets no ordinary file be created in /proc, so the write fails whatever rights the test
    // runs with.
    Desktop::chooseFile("/proc/picture.png");
    EXPECT_EQ(toasts.take(), "分享失败");
    EXPECT_FALSE(gui::isShown<KWShareAlertView>());
}

} // namespace
