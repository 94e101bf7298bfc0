#pragma once

#include "View/Base/View.h"
#include "ui/Animation.h"
#include "ui/Gestures.h"

class QKeyEvent;

/// Scrolls along one axis by drag and wheel, with momentum, a springy edge and an indicator that fades away.
/// Lay the page out in `contentView`: `column(scrollView->contentView, {...})`. Content shorter than the view fills it.
class ScrollView : public View, public DragTarget {
    Q_OBJECT

public:
    explicit ScrollView(Qt::Orientation orientation = Qt::Vertical);

    Qt::Orientation orientation() const { return m_orientation; }
    int contentOffset() const { return offset; }
    /// Kept within the content.
    void setContentOffset(int offset, bool animated = false);
    int maximumOffset() const;
    /// The content's own height or, when scrolling sideways, width.
    int contentLength() const { return m_contentLength; }

    /// A view that does not scroll is as large as its content, for use inside another scroll view.
    void setScrollEnabled(bool enabled);
    bool isScrollEnabled() const { return scrollEnabled; }
    /// Comes to rest only at multiples of the view's own length.
    void setPagingEnabled(bool enabled) { paging = enabled; }
    void setBounces(bool enabled) { bounces = enabled; }
    void setShowsScrollIndicator(bool shows) { showsIndicator = shows; }

    /// Scrolls every scroll view around the view just far enough to show it.
    static void reveal(QWidget* view);
    /// Gives the key to the view in the layer that it scrolls: the one around the keyboard focus or else the largest
    /// one in sight. Up and Down move a list by a line, PageUp and PageDown by a page, Home and End to its ends; Left
    /// and Right turn a pager. Answers whether a view took the key.
    static bool scrollByKey(QWidget* layer, const QKeyEvent* event);
    /// Runs the action while the view is as large as its whole content, and then restores its size and offset.
    void whileUnrolled(const std::function<void()>& action);

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

    bool beginDrag(const QPoint& start, const QPoint& direction) override;
    void dragMoved(const QPoint& translation) override;
    void dragEnded(const QPointF& velocity) override;
    bool interceptPress(QWidget* pressed) override;

    View* const contentView;

signals:
    void scrolled(int offset);
    void willBeginDragging();
    /// A drag or a turn of the wheel has come to rest.
    void didEndDecelerating();

protected:
    /// Whether the view moves for this key, and moves if it can. The keys of a desktop list, when it scrolls upright.
    virtual bool handlesKey(int key);
    /// Glides to the position and then says that it has come to rest.
    void settleOn(int position);
    /// The content's length along the axis when it is `breadth` across.
    virtual int measureContent(int breadth) const;
    /// Called when the view's size, its offset or the size of something in it has changed.
    virtual void layoutContent(bool sizesChanged);
    void setContentLength(int length);
    /// Says that the view paints more than its background under the content, which the content must then let through.
    void setPaintsUnderContent(bool paints);
    /// Moves the offset, and a drag or glide under way, because content before it has grown or shrunk.
    void shiftOffset(int distance);

    void backgroundChanged() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Indicator;

    int along(const QPoint& point) const;
    int viewLength() const;
    int clamped(int position) const;
    bool canMoveBy(int distance) const;
    void moveTo(int position);
    void placeContent();
    void updateContentBackdrop();
    void glideTo(int position, std::chrono::milliseconds duration, Animation::Done done = {});
    void fling(qreal velocity);
    void glideToEnd();

    Qt::Orientation m_orientation;
    Indicator* indicator;
    Animation motion;
    /// The background that the content paints on behalf of this view.
    QColor contentBackdrop = Qt::transparent;
    int offset = 0;
    int m_contentLength = 0;
    /// Where the drag or glide under way started, and where the glide ends.
    int motionStart = 0;
    int motionTarget = 0;
    bool dragging = false;
    bool flinging = false;
    bool scrollEnabled = true;
    bool paging = false;
    bool bounces = true;
    bool showsIndicator = true;
    bool paintsUnderContent = false;
};

/// A vertical scroll view around a piece of layout.
ScrollView* scrolling(LayoutItem content);
