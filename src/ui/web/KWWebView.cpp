/*
 * Wraps a page of the web engine and shows its progress as a bar two pixels high. The engine's
 * events drive the bar, and a successful end asks the page for its title before didFinishLoad goes
 * out. Without the engine there is no page: loads fail, and bridges and scripts are ignored.
 */
#include "ui/web/KWWebView.h"

#include "ui/Theme.h"
#include "ui/web/WebEngine.h"

KWWebView::KWWebView()
    : View(theme::white)
    , progressView(new View(theme::primary))
{
    KW_NAME_VIEWS(progressView);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (WebEngine* engine = WebEngine::instance()) {
        page = engine->createPage(this, {.started = [this] { loadStarted(); },
                                         .progressed = [this](int percent) { showProgress(percent); },
                                         .finished = [this](bool succeeded) { loadFinished(succeeded); }});
        cover(this, page->widget());
    }
    progressView->setParent(this);
    progressView->hide();
}

// The pointer is cleared before the widget is deleted, so that callbacks during the deletion find
// no page and neither emit a signal nor run a completion.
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
    // A refused address emits didFailLoad before this call returns, so listeners must be connected
    // beforehand.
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

void KWWebView::loadStarted()
{
    // A step left over from the previous load would widen the bar again after its reset.
    progressing.stop();
    progressView->setGeometry(0, 0, 0, 2);
    progressView->raise();
    progressView->show();
}

void KWWebView::showProgress(int percent)
{
    // The bar grows from its present width. In a view 400 wide, going from 100 to 50 percent means
    // 200, with 150 at half share. The view's width is read at each step, so a resize is followed.
    progressing.start(Animation::standardDuration, [this, percent, from = progressView->width()](qreal share) {
        progressView->resize(qRound(std::lerp(from, width() * percent / 100.0, share)), progressView->height());
    });
}

void KWWebView::loadFinished(bool succeeded)
{
    progressView->hide();
    if (succeeded)
        evaluate("document.title", [this](const QVariant& title) { emit didFinishLoad(title.toString()); });
    else if (page)
        emit didFailLoad();
}
