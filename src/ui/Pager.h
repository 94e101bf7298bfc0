#pragma once

#include "ui/ScrollView.h"

/// Pages side by side, each as large as the pager, turned by dragging, by a sideways wheel, by Left and Right or by the
/// program.
/// `setScrollEnabled(false)` leaves the turning to the program.
class Pager : public ScrollView {
    Q_OBJECT

public:
    explicit Pager(const QWidgetList& pages = {});

    /// Adopts the pages, deletes the earlier ones and goes back to the first.
    void setPages(const QWidgetList& pages);
    const QWidgetList& pages() const { return m_pages; }

    /// The page that the pager rests on or has been sent to.
    int currentPage() const { return m_currentPage; }
    void scrollToPage(int index, bool animated = true);
    /// Whether the view lies on the page that the pager rests on or has been sent to. Tab visits that page alone.
    bool showsOnCurrentPage(const QWidget* view) const;

    /// That of the highest page.
    int heightForWidth(int width) const override;

signals:
    /// The user has let go and the pager has come to rest, perhaps on the same page.
    void pageSwiped(int index);

protected:
    bool handlesKey(int key) override;
    int measureContent(int breadth) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidgetList m_pages;
    int m_currentPage = 0;
};
