/*
 * Checks the web screens against local demo services: which pages get the script bridge, what its
 * messages open, how titles follow loads, which addresses are shown and how console output is
 * logged. The fixture makes its own service the application's web address and records the routes
 * that are opened in a list, so a test can show what did not open as well as what did. Pages,
 * bridge and log work asynchronously, so the tests wait for a text, a signal or a log line before
 * they compare.
 */
#include "app/AuthorizationCenter.h"
#include "app/KWEnvManager.h"
#include "app/Routes.h"
#include "demo/DemoService.h"
#include "platform/Paths.h"
#include "support/gui/Web.h"
#include "support/gui/WindowTest.h"
#include "ui/web/KWBannerViewController.h"
#include "ui/web/KWWebViewController.h"
#include "ui/web/WebEngine.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

using testing::ElementsAre;

namespace {

class WebPages : public WindowTest {
protected:
    WebPages()
    {
        // Set before the parameters are taken over on the next line, or the application would not
        // count this service's pages as its own.
        qputenv("QUILLMARK_FE_BASE_URL", service.url().toUtf8());
        KWEnvManager::sharedInstance().setEnvironmentParams();
        routes().openPracticeList.connect([this](KWViewController*) { opened << "practice"; });
        routes().openTutorList.connect([this](KWViewController*) { opened << "tutoring"; });
        routes().openExampleReport.connect(
            [this](KWViewController*, int type) { opened << QString("sample %1").arg(type); });
        // The returned value tells the caller whether there is an exam to show. hasExam is read at
        // the call, so a test can change it after the setup.
        routes().openXArchive.connect([this](KWViewController*) {
            opened << "archive";
            return hasExam;
        });
    }

    ~WebPages() override
    {
        // The routes and the account outlive the test, and the handlers hold this; left connected,
        // they would write to a destroyed list.
        routes() = {};
        AuthorizationCenter::defaultCenter().setAccount({});
    }

    // An account without any data is enough to count as signed in; the empty braces in the
    // destructor stand for none.
    static void signIn() { AuthorizationCenter::defaultCenter().setAccount(KWAccount()); }

    demo::DemoService service;
    QStringList opened;
    bool hasExam = true;
};

TEST(WebAddress, IsOfAnOriginWithItsSchemeHostAndPort)
{
    const QUrl origin("http://m.example.org");
    // Port 80 is the default of http and the case of a host does not matter, so the second address
    // matches. Hosts are compared whole: a longer name that begins or ends with the origin's does
    // not match, nor does the name in a path or query.
    const std::pair<const char*, bool> cases[] = {
        {"http://m.example.org/#/help", true},
        {"http://M.Example.org:80/a?b", true},
        {"https://m.example.org/", false},
        {"http://m.example.org:8080/", false},
        {"http://x.m.example.org/", false},
        {"http://m.example.org.evil.example/", false},
        {"http://evil.example/?m.example.org", false},
        {"file:///m.example.org", false},
        {"about:blank", false},
    };
    for (const auto& [address, isOf] : cases)
        EXPECT_EQ(WebEngine::isOfOrigin(QUrl(address), origin), isOf) << address;
    EXPECT_TRUE(WebEngine::isOfOrigin(QUrl("https://m.example.org/a"), QUrl("https://m.example.org:443")));
}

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

    // None of these has a known action: no object, a bare string, an object without action, a
    // number and an unknown name. The exact list compared below shows that they opened nothing.
    web::evaluate(screen->webView, "for (const odd of [null, 'xArchives', {}, {action: 5}, {action: 'medalWall'}])"
                                   "  QuillmarkBridge.send(odd)");
    // With no exam the archive route is still called, but its answer of false leads to the toast.
    hasExam = false;
    for (const QString action :
         {"aimPractice", "aimPracticeReportExample", "teacherTutor", "teacherTutorReportExample", "xArchives"})
        web::click(screen->webView, "[data-action=" + action + "]");
    EXPECT_EQ(toasts.take(), "还没有考试，暂无数据");
    EXPECT_THAT(opened, ElementsAre("practice", "sample 1", "tutoring", "sample 0", "archive"));

    gui::pressKey(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([this] { return navigation->viewControllers().size() == 1; }));
}

/// A page that tries every way into the bridge: the page's own, and the channel's transport with a copy of the
/// channel's script.
QByteArray pryingPage()
{
    WebEngine::instance(); // whose module holds the script
    QFile channelScript(":/qtwebchannel/qwebchannel.js");
    // Not an ASSERT, which would return without a value from a function that has to give one.
    EXPECT_TRUE(channelScript.open(QIODevice::ReadOnly));
    // Both ways are guarded, one by ?. and one by if, so the function runs to its end where
    // nothing is exposed. It has a name so that the test can call it again at later moments.
    return "<title>prying</title><p>prying</p><script>" + channelScript.readAll() +
           "</script><script>"
           "function tryEverything() {"
           "  for (const action of ['aimPractice', 'aimPracticeReportExample', 'teacherTutor',"
           "                        'teacherTutorReportExample', 'xArchives']) {"
           "    window.QuillmarkBridge?.send({action});"
           "    if (window.qt) new QWebChannel(qt.webChannelTransport, (c) => c.objects.bridge.send({action}));"
           "  }"
           "}"
           "tryEverything();"
           "</script>";
}

TEST_F(WebPages, OnlyTheServicesOwnPagesReachTheBridge)
{
    // Signed in, so that a missing account cannot be the reason why nothing opens.
    signIn();
    // The second service listens on another port, which makes its pages another origin.
    demo::DemoService elsewhere;
    elsewhere.always("/prying.html").answerBytes(pryingPage(), 200, "text/html");
    const QString prying = elsewhere.url("/prying.html");
    auto* screen = open(new KWWebViewController(prying));
    web::waitForText(screen->webView, "prying");
    EXPECT_EQ(web::evaluate(screen->webView, "typeof QuillmarkBridge + typeof qt").toString(), "undefinedundefined");

    // Until the service's own page is shown, the leaving page has nothing of the bridge: not while the service is
    // slow to answer, nor when its answer has no page to show.
    const LogRecorder log;
    // Both names must be undefined and no message may be logged as dropped: such a line would mean
    // that one had come as far as the application.
    const auto hasNothingOfTheBridge = [&] {
        return web::evaluate(screen->webView, "tryEverything(); typeof QuillmarkBridge + typeof qt").toString() ==
                   "undefinedundefined" &&
               log.lines().filter("Dropped a bridge message from").isEmpty();
    };
    QSignalSpy failures(screen->webView, &KWWebView::didFailLoad);
    // Status 204 carries no document, so the old page stays and the load ends as failed. The title
    // compared below confirms which page answered the questions.
    service.once("/features.html").answerBytes("", 204, "text/html");
    web::evaluate(screen->webView, "location.href = '" + service.url("/features.html") + "'");
    ASSERT_TRUE(waitUntil([&] { return !service.requests("/features.html").isEmpty() && !failures.isEmpty(); }));
    EXPECT_TRUE(hasNothingOfTheBridge());
    EXPECT_EQ(web::evaluate(screen->webView, "document.title").toString(), "prying");

    // The same whether the page leaves for it or the application sends it there.
    const std::function<void()> leaveForTheService[] = {
        [&] { web::evaluate(screen->webView, "location.href = '" + service.url("/features.html") + "'"); },
        [&] { screen->webView->loadRequest(service.url("/features.html")); },
    };
    for (const auto& leave : leaveForTheService) {
        // While the answer is held, the navigation is under way but the old page is still the one
        // that runs scripts.
        service.once("/features.html").hang();
        leave();
        ASSERT_TRUE(waitUntil([this] { return service.heldCount() == 1; }));
        EXPECT_TRUE(hasNothingOfTheBridge());
        service.clearFaults();
        service.release();
        web::waitForText(screen->webView, "打开X档案");
        screen->webView->loadRequest(prying);
        web::waitForText(screen->webView, "prying");
    }
    web::evaluate(screen->webView, "location.href = '" + service.url("/features.html") + "'");

    // The service's own page, in the same view, has it.
    web::waitForText(screen->webView, "打开X档案");
    web::click(screen->webView, "[data-action=aimPractice]");
    ASSERT_TRUE(waitUntil([this] { return !opened.isEmpty(); }));
    // The only entry is this click's, so none of the other page's attempts up to here opened
    // anything.
    EXPECT_THAT(opened, ElementsAre("practice"));

    // A page that it leads to loses it.
    web::evaluate(screen->webView, "location.href = '" + prying + "'");
    web::waitForText(screen->webView, "prying");
    EXPECT_EQ(web::evaluate(screen->webView, "typeof QuillmarkBridge + typeof qt").toString(), "undefinedundefined");
    web::evaluate(screen->webView, "tryEverything()");
    // Going back must restore the bridge, and the list then holds just the two clicks made on the
    // service's page.
    web::evaluate(screen->webView, "history.back()");
    web::waitForText(screen->webView, "打开X档案");
    web::click(screen->webView, "[data-action=teacherTutor]");
    ASSERT_TRUE(waitUntil([this] { return opened.size() > 1; }));
    EXPECT_THAT(opened, ElementsAre("practice", "tutoring"));
    EXPECT_THAT(toasts.texts(), testing::IsEmpty());
}

TEST_F(WebPages, APagesConsoleWritesNoLineOfTheLogOfItsOwn)
{
    const LogRecorder log;
    // The first message has a line break followed by text shaped like a log line; the second has a
    // carriage return, a line separator and an escape character.
    service.once("/chatty").answerBytes("<p>chatty</p><script>"
                                        "console.error('failed\\n09:30:00.000 [critical] quillmark.net: forged');"
                                        "console.log('a\\rb\\u2028c\\u001b[2Kd');"
                                        "</script>",
                                        200, "text/html");
    auto* screen = open(new KWBannerViewController(service.url("/chatty")));
    web::waitForText(screen->webView, "chatty");
    ASSERT_TRUE(waitUntil([&] { return !log.lines().filter("forged").isEmpty(); }));
    EXPECT_TRUE(waitUntil([&] { return !log.lines().filter("2Kd").isEmpty(); }));

    const QString forged = log.lines().filter("forged").first();
    EXPECT_TRUE(forged.contains(R"(failed\u000a09:30:00.000)")) << qPrintable(forged);
    for (const QString& line : log.lines().filter("quillmark.net: forged") + log.lines().filter("2Kd"))
        EXPECT_FALSE(line.contains(QRegularExpression("[\\x00-\\x1f\\x{2028}]"))) << qPrintable(line);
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
    // The one action allowed without an account is sent last. Once it has opened its screen, the
    // three before it have had their turn, so the list can be compared as complete.
    ASSERT_TRUE(waitUntil([this] { return !opened.isEmpty(); }));
    EXPECT_THAT(opened, ElementsAre("sample 0"));
    EXPECT_THAT(toasts.texts(), testing::IsEmpty());
}

TEST_F(WebPages, BannerPageHasNoBridgeAndItsTitleFollowsEachLoadThatSucceeds)
{
    // Holding the answer keeps the load going until the progress view has been seen.
    service.once("/banner.html").hang();
    auto* screen = open(new KWBannerViewController(service.url("/banner.html")));
    ASSERT_TRUE(waitUntil([this] { return service.heldCount() == 1 && gui::isShown("progressView"); }));
    service.release();
    gui::waitForText("家长课堂");
    EXPECT_FALSE(gui::isShown("progressView"));
    // The page comes from the application's own service and still gets no bridge in this kind of
    // screen.
    EXPECT_EQ(web::evaluate(screen->webView, "typeof QuillmarkBridge + typeof qt"), "undefinedundefined");

    QSignalSpy failures(screen->webView, &KWWebView::didFailLoad);
    service.always("/broken").answerBytes("", 500, "text/html");
    screen->webView->loadRequest(service.url("/broken"));
    ASSERT_TRUE(waitUntil([&] { return !failures.isEmpty(); }));
    EXPECT_EQ(screen->title(), "家长课堂");

    service.once("/untitled").answerBytes("<p>text</p>", 200, "text/html");
    screen->webView->loadRequest(service.url("/untitled"));
    // A page that loads without a title empties the screen's, while the failed load before it left
    // the earlier title in place.
    EXPECT_TRUE(waitUntil([&] { return screen->title().isEmpty(); }));
}

TEST_F(WebPages, NoLocalFileIsShownOrRun)
{
    const QString script = paths::home() + "/local.js";
    const QString local = paths::home() + "/local.html";
    // The files have to exist: without them the checks below would pass for the wrong reason.
    ASSERT_TRUE(paths::writeAtomically(script, "var secret = 1"));
    ASSERT_TRUE(paths::writeAtomically(local, "<title>secret</title>"));

    auto* screen = open(new KWBannerViewController(service.url("/banner.html")));
    web::waitForText(screen->webView, "先听，再说");
    QSignalSpy failures(screen->webView, &KWWebView::didFailLoad);
    const QStringList addresses{"file://" + local, "FILE:" + local, "view-source:file://" + local,
                                "qrc:/demo/site/index.html"};
    for (const QString& address : addresses)
        screen->webView->loadRequest(address);
    // There is no wait here, so each address has to be refused, with its signal, before
    // loadRequest returns.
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
    // The first link in the page points to the local file. Had it led away, #next would no longer
    // be there to click.
    web::click(screen->webView, "a");
    web::click(screen->webView, "#next");
    gui::waitForText("新学期提分攻略");
}

} // namespace
