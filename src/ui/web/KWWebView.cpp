#include "ui/web/KWWebView.h"

#include "VODFireWorks/VODTransport.h"
#include "platform/Format.h"
#include "ui/EmptyView.h"
#include "ui/Theme.h"
#include "ui/web/WebEngine.h"

namespace {

QString reasonOf(const LoadResult& result)
{
    using Outcome = LoadResult::Outcome;
    switch (result.outcome) {
    case Outcome::Unreachable:
        return "网页打不开，请检查网络后重试";
    case Outcome::Insecure:
        return "网页的安全证书有误，无法打开";
    case Outcome::ServerError:
        return result.code > 0 ? format::fill("网页暂时无法访问（%d）", result.code) : "网页暂时无法访问";
    default:
        return "网页加载失败";
    }
}

} // namespace

KWWebView::KWWebView()
    : View(theme::white)
    , progressView(new View(theme::primary))
{
    KW_NAME_VIEWS(progressView);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (WebEngine* engine = WebEngine::instance()) {
        page = engine->createPage(this, {.started = [this](const QUrl& url) { loadStarted(url); },
                                         .progressed = [this](int percent) { showProgress(percent); },
                                         .finished = [this](const LoadResult& result) { loadFinished(result); }});
        cover(this, page->widget());
    }
    progressView->setParent(this);
    progressView->hide();
}

KWWebView::~KWWebView()
{
    // The page reports the end of a running load as it goes, which must find this view still whole.
    if (page)
        delete std::exchange(page, nullptr)->widget();
}

QString KWWebView::withScheme(const QString& address)
{
    return address.startsWith("http://") || address.startsWith("https://") ? address : "http://" + address;
}

void KWWebView::loadRequest(const QString& address)
{
    if (const QUrl url(address); page && url.isValid() && !WebEngine::isLocal(url))
        page->loadAddress(url);
    else
        emit didFailLoad();
}

void KWWebView::openBridge(const QUrl& origin, std::function<void(const Json&)> handler)
{
    if (page)
        page->openBridge(origin, std::move(handler));
}

void KWWebView::evaluate(const QString& script, std::function<void(const QVariant&)> completion)
{
    if (!page)
        return;
    // A page that is being deleted still answers its open scripts.
    page->evaluate(script, [this, completion = std::move(completion)](const QVariant& result) {
        if (page)
            completion(result);
    });
}

void KWWebView::loadStarted(const QUrl& url)
{
    loadingAddress = url;
    removeView(failureView);
    watchForStall();
    progressing.stop();
    progressView->setGeometry(0, 0, 0, 2);
    progressView->raise();
    progressView->show();
}

void KWWebView::showProgress(int percent)
{
    watchForStall();
    progressing.start(Animation::standardDuration, [this, percent, from = progressView->width()](qreal share) {
        progressView->resize(qRound(std::lerp(from, width() * percent / 100.0, share)), progressView->height());
    });
}

void KWWebView::loadFinished(const LoadResult& result)
{
    stallTimer.stop();
    progressView->hide();
    if (result.outcome == LoadResult::Outcome::Shown) {
        evaluate("document.title", [this](const QVariant& title) { emit didFinishLoad(title.toString()); });
        return;
    }
    if (result.outcome != LoadResult::Outcome::NoPage)
        showFailure(reasonOf(result), result.url);
    if (page)
        emit didFailLoad();
}

void KWWebView::watchForStall()
{
    stallTimer.start(VODTransport::stallTimeout, [this] {
        // Stopped, the load ends without a page, which leaves this notice up.
        page->stop();
        showFailure("网页长时间没有响应", loadingAddress);
    });
}

void KWWebView::showFailure(const QString& reason, const QUrl& address)
{
    removeView(failureView);
    failureView = new EmptyView({.imageName = "illustration_network_none_default",
                                 .title = reason,
                                 .titleSize = 16,
                                 .buttonTitle = "重新加载",
                                 .onButton = [this, address] { page->loadAddress(address); }});
    failureView->setObjectName("failureView");
    failureView->setBackgroundColor(theme::white);
    cover(this, failureView.data());
    failureView->show();
}
