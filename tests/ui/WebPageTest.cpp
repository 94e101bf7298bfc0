#include "app/AuthorizationCenter.h"
#include "app/Routes.h"
#include "demo/DemoService.h"
#include "platform/Paths.h"
#include "support/gui/Web.h"
#include "support/gui/WindowTest.h"
#include "ui/web/KWBannerViewController.h"
#include "ui/web/KWWebViewController.h"

#include <QSignalSpy>

using testing::ElementsAre;

namespace {

class WebPages : public WindowTest {
protected:
    WebPages()
    {
        routes().openPracticeList.connect([this](KWViewController*) { opened << "practice"; });
        routes().openTutorList.connect([this](KWViewController*) { opened << "tutoring"; });
        routes().openExampleReport.connect(
            [this](KWViewController*, int type) { opened << QString("sample %1").arg(type); });
        routes().openXArchive.connect([this](KWViewController*) {
            opened << "archive";
            return hasExam;
        });
    }

    ~WebPages() override
    {
        routes() = {};
        AuthorizationCenter::defaultCenter().setAccount({});
    }

    static void signIn() { AuthorizationCenter::defaultCenter().setAccount(KWAccount()); }

    demo::DemoService service;
    QStringList opened;
    bool hasExam = true;
};

TEST(WebAddress, GetsHttpUnlessItBeginsWithALowerCaseWebScheme)
{
    const std::pair<QString, QString> cases[] = {{"a.example/#/x", "http://a.example/#/x"},
                                                 {"http://a.example", "http://a.example"},
                                                 {"https://a.example", "https://a.example"},
                                                 {"HTTP://a.example", "http://HTTP://a.example"},
                                                 {"file:///etc/passwd", "http://file:///etc/passwd"}};
    for (const auto& [address, expected] : cases)
        EXPECT_EQ(KWWebView::withScheme(address), expected);
}

TEST_F(WebPages, ClicksInThePageAskForTheApplicationsScreens)
{
    signIn();
    auto* screen = open(new KWWebViewController(service.url("/features.html").remove("http://")));
    web::waitForText(screen->webView, "打开X档案");
    gui::waitForText("新学期提分攻略");

    web::evaluate(screen->webView, "for (const odd of [null, 'xArchives', {}, {action: 5}, {action: 'medalWall'}])"
                                   "  QuillmarkBridge.send(odd)");
    hasExam = false;
    for (const QString action :
         {"aimPractice", "aimPracticeReportExample", "teacherTutor", "teacherTutorReportExample", "xArchives"})
        web::click(screen->webView, "[data-action=" + action + "]");
    EXPECT_EQ(toasts.take(), "还没有考试，暂无数据");
    EXPECT_THAT(opened, ElementsAre("practice", "sample 1", "tutoring", "sample 0", "archive"));

    gui::pressKey(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([this] { return navigation->viewControllers().size() == 1; }));
}

TEST_F(WebPages, HelpKeepsItsFixedTitleAndOpensNoChildsScreenWhileNobodyIsSignedIn)
{
    auto* screen = open(new KWWebViewController(service.url("/#/withoutIC"), "帮助"));
    QSignalSpy loads(screen->webView, &KWWebView::didFinishLoad);
    web::waitForText(screen->webView, "短信还没到");
    ASSERT_TRUE(waitUntil([&] { return !loads.isEmpty(); }));
    EXPECT_EQ(screen->title(), "帮助");

    web::evaluate(screen->webView,
                  "for (const action of ['xArchives', 'aimPractice', 'teacherTutor', 'teacherTutorReportExample'])"
                  "  QuillmarkBridge.send({action})");
    ASSERT_TRUE(waitUntil([this] { return !opened.isEmpty(); }));
    EXPECT_THAT(opened, ElementsAre("sample 0"));
    EXPECT_THAT(toasts.texts(), testing::IsEmpty());
}

TEST_F(WebPages, BannerPageHasNoBridgeAndItsTitleFollowsEachLoadThatSucceeds)
{
    service.once("/banner.html").hang();
    auto* screen = open(new KWBannerViewController(service.url("/banner.html")));
    ASSERT_TRUE(waitUntil([this] { return service.heldCount() == 1 && gui::isShown("progressView"); }));
    service.release();
    gui::waitForText("家长课堂");
    EXPECT_FALSE(gui::isShown("progressView"));
    EXPECT_EQ(web::evaluate(screen->webView, "typeof QuillmarkBridge + typeof qt"), "undefinedundefined");

    QSignalSpy failures(screen->webView, &KWWebView::didFailLoad);
    service.always("/broken").answerBytes("", 500, "text/html");
    screen->webView->loadRequest(service.url("/broken"));
    ASSERT_TRUE(waitUntil([&] { return !failures.isEmpty(); }));
    EXPECT_EQ(screen->title(), "家长课堂");

    service.once("/untitled").answerBytes("<p>text</p>", 200, "text/html");
    screen->webView->loadRequest(service.url("/untitled"));
    EXPECT_TRUE(waitUntil([&] { return screen->title().isEmpty(); }));
}

TEST_F(WebPages, NoLocalFileIsShownOrRun)
{
    const QString script = paths::home() + "/local.js";
    const QString local = paths::home() + "/local.html";
    ASSERT_TRUE(paths::writeAtomically(script, "var secret = 1"));
    ASSERT_TRUE(paths::writeAtomically(local, "<title>secret</title>"));

    auto* screen = open(new KWBannerViewController(service.url("/banner.html")));
    web::waitForText(screen->webView, "先听，再说");
    QSignalSpy failures(screen->webView, &KWWebView::didFailLoad);
    const QStringList addresses{"file://" + local, "FILE:" + local, "view-source:file://" + local,
                                "qrc:/demo/site/index.html"};
    for (const QString& address : addresses)
        screen->webView->loadRequest(address);
    EXPECT_EQ(failures.size(), addresses.size());

    const QString page = "<script src='file://" + script +
                         "'></script>"
                         "<script src='qrc:/qtwebchannel/qwebchannel.js'></script>"
                         "<a href='file://" +
                         local +
                         "' target=_blank>away</a>"
                         "<p><a id=next href='/features.html' target=_blank>next</a>";
    service.once("/prying").answerBytes(page.toUtf8(), 200, "text/html");
    screen->webView->loadRequest(service.url("/prying"));
    web::waitForText(screen->webView, "away");
    EXPECT_EQ(web::evaluate(screen->webView, "typeof secret + typeof QWebChannel"), "undefinedundefined");
    web::click(screen->webView, "a");
    web::click(screen->webView, "#next");
    gui::waitForText("新学期提分攻略");
}

} // namespace
