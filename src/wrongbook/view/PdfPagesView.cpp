/*
 * Lays out the heights from the page sizes at the start, while a page is drawn only when its cell
 * is made. The cell begins blank and queues its drawing on a pool of one thread, since the
 * document bears one user at a time. A promise carries the image back to the cell's thread, where
 * a watcher sets it.
 */
#include "wrongbook/view/PdfPagesView.h"

#include "platform/Modules.h"

#include <QFutureWatcher>
#include <QPromise>

namespace {

constexpr int pageGap = 8;
constexpr int pageWidth = theme::screenWidth - 2 * pageGap;
/// Small print stays legible when it is drawn large and then averaged down.
constexpr int renderScale = 3;

QSize shownSize(const QSizeF& page)
{
    // An empty page size becomes a square, and a page more than ten times as high as it is wide is
    // held to that ratio.
    const double proportion = page.isEmpty() ? 1 : std::min(page.height() / page.width(), 10.0);
    return {pageWidth, qRound(pageWidth * proportion)};
}

} // namespace

PdfPagesView::PdfPagesView(const QString& filePath)
{
    // Loaded once per run. A failed load is kept as well, and the views then have no pages.
    static PdfEngine* const engine = modules::load<PdfEngine>("quillmark-pdf", "PDF files cannot be shown:");
    document = engine ? engine->open(filePath) : nullptr;
    const QList<QSizeF> pages = document ? document->pageSizes() : QList<QSizeF>();

    worker.setMaxThreadCount(1);
    setShowsSeparators(false);
    setSections({{.rowCount = int(pages.size()),
                  .cell = [this, pages](int page) { return pageCell(page, shownSize(pages[page])); },
                  .heightForRow = [pages](int page) { return pageGap + shownSize(pages[page]).height(); },
                  .footerHeight = pageGap}});
}

PdfPagesView::~PdfPagesView()
{
    // Drops the pages still waiting, then waits for the one being drawn, because it uses document.
    worker.clear();
    worker.waitForDone();
}

KWTableViewCell* PdfPagesView::pageCell(int page, const QSize& size)
{
    ImageView* pageView = imageView({}, ImageView::ContentMode::ScaleToFill);
    KW_NAME_VIEWS(pageView);
    pageView->setBackgroundColor(theme::white);
    pageView->setAroundBorderWithColor(theme::border, 0.5);
    pageView->setFixedSize(size);

    const auto promise = std::make_shared<QPromise<QImage>>();
    auto* watcher = new QFutureWatcher<QImage>(pageView);
    // Listens for a result and not for the end, as a cancelled page ends without a result to read.
    connect(watcher, &QFutureWatcherBase::resultReadyAt, pageView, [=] { pageView->setImage(watcher->result()); });
    // A page that has scrolled past before its turn is not drawn.
    connect(pageView, &QObject::destroyed, [future = promise->future()]() mutable { future.cancel(); });
    watcher->setFuture(promise->future());
    worker.start([this, promise, page, size] {
        promise->start();
        if (!promise->isCanceled())
            promise->addResult(document->render(page, size * renderScale));
        promise->finish();
    });

    KWTableViewCell* cell = cellWith(padded(pageView, {pageGap, pageGap, pageGap, 0}));
    cell->setBackgroundColor(theme::background);
    return cell;
}
