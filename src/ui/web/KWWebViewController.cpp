/*
 * Shows a page and maps the action names it sends over the bridge to the application's routes. The
 * constructor opens the bridge and connects the title before viewDidLoad starts the load, so both
 * are ready for the first page.
 */
#include "ui/web/KWWebViewController.h"

#include "app/AuthorizationCenter.h"
#include "app/KWEnvManager.h"
#include "app/Routes.h"
#include "ui/KWToast.h"

namespace {

constexpr int tutoringType = 0;
constexpr int selfPracticeType = 1;

} // namespace

KWWebViewController::KWWebViewController(const QString& url, const QString& navTitle)
    : urlStr(KWWebView::withScheme(url))
    , webView(new KWWebView)
{
    KW_NAME_VIEWS(webView);
    titleLabel->setTextColor(theme::body);
    setNavTitle(navTitle);
    fill(contentView, webView);

    // Only the service's own pages may open the application's screens.
    webView->openBridge(QUrl(KWEnvManager::sharedInstance().feBaseURL),
                        [this](const Json& message) { handleAction(message["action"].text()); });
    connect(webView, &KWWebView::didFinishLoad, this, [this](const QString& documentTitle) {
        // The member is read when a page finishes, so a title set later through setNavTitle also
        // holds against the page's own. The bare name would mean the constructor's parameter.
        if (this->navTitle.isEmpty())
            setTitle(documentTitle);
    });
}

void KWWebViewController::setNavTitle(const QString& title)
{
    navTitle = title;
    setTitle(title);
}

void KWWebViewController::viewDidLoad()
{
    webView->loadRequest(urlStr);
}

void KWWebViewController::handleAction(const QString& action)
{
    struct Action {
        /// Help pages open from the login window too, where no child's data may show.
        bool needsAccount;
        std::function<void()> open;
    };
    // Pages also send "wrongQuestions", "questionAnalysis", "collegeForecast", "personalDetail" and "medalWall",
    // which open nothing.
    const QHash<QString, Action> actions{
        {"aimPractice", {true, [this] { routes().openPracticeList(this); }}},
        {"aimPracticeReportExample", {false, [this] { routes().openExampleReport(this, selfPracticeType); }}},
        {"teacherTutor", {true, [this] { routes().openTutorList(this); }}},
        {"teacherTutorReportExample", {false, [this] { routes().openExampleReport(this, tutoringType); }}},
        {"xArchives", {true, [this] { openXArchive(); }}},
    };
    // Unknown names do nothing, and neither do known ones that need an account while there is
    // none. Logged out, "teacherTutor" is ignored, but "teacherTutorReportExample" still opens its
    // report.
    const auto found = actions.find(action);
    if (found != actions.end() && (!found->needsAccount || AuthorizationCenter::defaultCenter().account()))
        found->open();
}

void KWWebViewController::openXArchive()
{
    // A false result from the route is taken to mean that there is no exam yet, and the toast says
    // so.
    if (!routes().openXArchive(this))
        KWToast::showInfo("还没有考试，暂无数据");
}
