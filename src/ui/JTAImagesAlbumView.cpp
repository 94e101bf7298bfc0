/*
 * Fills a pager with one zoomable page per address and shows the number of the page in view above
 * it. The constructor connects the pager, builds the pages and only then turns to the asked one,
 * since there is nothing to turn to before. Swipes, new pictures and turns by code all end in
 * pageChanged().
 */
#include "ui/JTAImagesAlbumView.h"

#include "platform/Format.h"
#include "ui/ZoomableImageView.h"

JTAImagesAlbumView::JTAImagesAlbumView(const QStringList& addresses, int index)
    : rootScrollView(new Pager)
    , indexLabel(centeredLabel(theme::white, 15))
{
    KW_NAME_VIEWS(rootScrollView, indexLabel);
    rootScrollView->setBackgroundColor(Qt::black);
    // The dark pill keeps the number legible over an enlarged white page.
    indexLabel->setBackgroundColor(theme::dimming);
    indexLabel->setCornerRadius(12);
    indexLabel->setInsets({12, 3, 12, 3});
    overlay(this, {rootScrollView, pinned(indexLabel, {.top = 30})});

    onTap(this, [this] { dismiss(); });
    connect(rootScrollView, &Pager::pageSwiped, this, &JTAImagesAlbumView::pageChanged);
    setImages(addresses);
    setCurrentIndex(index);
}

void JTAImagesAlbumView::setImages(const QStringList& addresses)
{
    QWidgetList pages;
    for (const QString& address : addresses) {
        auto* page = new ZoomableImageView;
        page->load(address, "error_placeholder_picture_default_full");
        pages << page;
    }
    rootScrollView->setPages(pages);
    pageChanged();
}

void JTAImagesAlbumView::setCurrentIndex(int index)
{
    rootScrollView->scrollToPage(index, false);
    pageChanged();
}

void JTAImagesAlbumView::pageChanged()
{
    const QWidgetList& pages = rootScrollView->pages();
    // Index 1 of 5 pages reads "2/5". With no pages the label is hidden and the loop below never
    // gets to look up the current page.
    indexLabel->setText(format::fill("%tu/%tu", currentIndex() + 1, pages.size()));
    indexLabel->setHidden(pages.isEmpty());
    for (QWidget* page : pages) {
        if (page != pages[currentIndex()])
            static_cast<ZoomableImageView*>(page)->resetZoom();
    }
}
