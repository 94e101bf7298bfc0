/*
 * Keeps an index of the current page in step with a scroll offset that equals the index times the
 * pager's width. Program calls and keys set the index before the scrolling starts, while the end
 * of a swipe derives it from the offset. A resize scrolls again without animation, since the old
 * offset fits the old width only.
 */
#include "ui/Pager.h"

Pager::Pager(const QWidgetList& pages)
    : ScrollView(Qt::Horizontal)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setPagingEnabled(true);
    setPages(pages);
    connect(this, &ScrollView::didEndDecelerating, this, [this] {
        m_currentPage = contentOffset() / std::max(1, width());
        emit pageSwiped(m_currentPage);
    });
}

void Pager::setPages(const QWidgetList& pages)
{
    m_pages = pages;
    row(contentView, {.align = Align::Fill, .justify = Align::Fill}, LayoutItems(pages.begin(), pages.end()));
    scrollToPage(0, false);
}

void Pager::scrollToPage(int index, bool animated)
{
    // With 3 pages an index of 7 becomes 2; with none the inner bound is -1 and the outer max
    // still yields 0.
    m_currentPage = std::max(0, std::min(index, int(m_pages.size()) - 1));
    setContentOffset(m_currentPage * width(), animated);
}

bool Pager::showsOnCurrentPage(const QWidget* view) const
{
    const QWidget* page = m_currentPage < m_pages.size() ? m_pages.at(m_currentPage) : nullptr;
    return page && (page == view || page->isAncestorOf(view));
}

bool Pager::handlesKey(int key)
{
    if (key != Qt::Key_Left && key != Qt::Key_Right)
        return false;
    // Turned as by a swipe, so that whoever follows the user's turns hears of it.
    const int page = std::clamp(m_currentPage + (key == Qt::Key_Right ? 1 : -1), 0, int(m_pages.size()) - 1);
    // At either end the target equals the current page, so nothing moves, yet the key counts as
    // handled.
    if (page != m_currentPage) {
        m_currentPage = page;
        settleOn(page * width());
    }
    return true;
}

int Pager::heightForWidth(int width) const
{
    int highest = 0;
    for (const QWidget* page : m_pages)
        highest = std::max(highest, naturalHeight(page, width));
    return highest;
}

int Pager::measureContent(int) const
{
    return int(m_pages.size()) * width();
}

void Pager::resizeEvent(QResizeEvent*)
{
    scrollToPage(m_currentPage, false);
}
