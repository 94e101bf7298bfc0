#include "ui/ScrollView.h"

#include "ui/Ancestors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

#include <map>

using namespace std::chrono_literals;

namespace {

/// A fling travels as far as it would in this time at its first speed.
constexpr qreal flingSeconds = 0.35;
constexpr qreal fastestFling = 6000;
constexpr qreal pageTurningSpeed = 300;
constexpr int longestBounce = 60;
/// What an arrow key moves a list by; a page keeps this much of the last one in sight.
constexpr int lineLength = 40;

/// How far the content follows a pull beyond its end: ever less, the further it is pulled.
int rubberBand(int pull, int viewLength)
{
    const qreal eased = 0.55 * pull;
    return qRound(eased * viewLength / (std::abs(eased) + std::max(1, viewLength)));
}

} // namespace

/// Lies in the content, in front of it, so that no view above the content keeps Qt from moving its pixels.
class ScrollView::Indicator : public View {
public:
    explicit Indicator(ScrollView* owner)
        : View(owner->contentView)
        , owner(owner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setCornerRadius(1.5);
        hide();
    }

    void flash()
    {
        const int track = owner->viewLength() - 4;
        const int length = std::max(24, int(qint64(track) * owner->viewLength() / owner->contentLength()));
        const int start =
            owner->offset + 2 + int(qint64(track - length) * owner->clamped(owner->offset) / owner->maximumOffset());
        setGeometry(owner->orientation() == Qt::Vertical ? QRect(owner->width() - 5, start, 3, length)
                                                         : QRect(start, owner->height() - 5, length, 3));
        raise();
        show();
        fading.start(
            900ms, [this](qreal progress) { setBackgroundColor(QColor(0, 0, 0, int(85 * (1 - progress)))); },
            [this] { hide(); }, QEasingCurve::InExpo);
    }

private:
    ScrollView* owner;
    Animation fading;
};

ScrollView::ScrollView(Qt::Orientation orientation)
    : contentView(new View(this))
    , m_orientation(orientation)
    , indicator(new Indicator(this))
{
    contentView->installEventFilter(this);
    setScrollEnabled(true);
}

int ScrollView::along(const QPoint& point) const
{
    return m_orientation == Qt::Vertical ? point.y() : point.x();
}

int ScrollView::viewLength() const
{
    return along({width(), height()});
}

int ScrollView::maximumOffset() const
{
    return std::max(0, m_contentLength - viewLength());
}

int ScrollView::clamped(int position) const
{
    return std::clamp(position, 0, maximumOffset());
}

bool ScrollView::canMoveBy(int distance) const
{
    return scrollEnabled && clamped(offset + distance) != offset;
}

void ScrollView::setScrollEnabled(bool enabled)
{
    scrollEnabled = enabled;
    const auto policy = enabled ? QSizePolicy::Expanding : QSizePolicy::Preferred;
    setSizePolicy(QSizePolicy::Expanding, m_orientation == Qt::Vertical ? policy : QSizePolicy::Preferred);
}

QSize ScrollView::sizeHint() const
{
    return {0, 0};
}

int ScrollView::heightForWidth(int width) const
{
    if (m_orientation == Qt::Horizontal)
        return naturalHeight(contentView, std::max(width, naturalWidth(contentView)));
    return scrollEnabled ? 0 : measureContent(width);
}

int ScrollView::measureContent(int breadth) const
{
    return m_orientation == Qt::Vertical ? naturalHeight(contentView, breadth) : naturalWidth(contentView);
}

void ScrollView::layoutContent(bool sizesChanged)
{
    if (sizesChanged)
        setContentLength(measureContent(width()));
}

void ScrollView::setContentLength(int length)
{
    if (std::exchange(m_contentLength, length) != length && !scrollEnabled)
        updateGeometry();
    const int before = offset;
    if (!dragging && !motion.isRunning())
        offset = clamped(offset);
    placeContent();
    if (offset != before)
        emit scrolled(offset);
}

void ScrollView::backgroundChanged()
{
    updateContentBackdrop();
}

/// The content paints this view's plain background under itself, so that Qt can move the pixels on the screen when
/// the content scrolls and paint only the strip that comes into view, instead of all that is in view. It does so only
/// where that gives the very same pixels: an opaque colour, square corners, no edges drawn under the content, whole
/// device pixels, and nothing else painted under the content. A background that the content was given by its owner is
/// left alone.
void ScrollView::updateContentBackdrop()
{
    if (contentView->backgroundColor() != contentBackdrop)
        return;
    const QColor color = fillColor();
    const qreal ratio = devicePixelRatioF();
    const bool plain = !paintsUnderContent && color.alpha() == 255 && cornerRadius() <= 0 && !drawsEdges() &&
                       ratio == std::floor(ratio);
    const QColor backdrop = plain ? color : QColor(Qt::transparent);
    if (backdrop == contentBackdrop)
        return;
    contentBackdrop = backdrop;
    contentView->setAttribute(Qt::WA_OpaquePaintEvent, plain);
    contentView->setBackgroundColor(backdrop);
}

void ScrollView::setPaintsUnderContent(bool paints)
{
    paintsUnderContent = paints;
    updateContentBackdrop();
}

void ScrollView::placeContent()
{
    updateContentBackdrop();
    const int length = std::max(m_contentLength, viewLength());
    contentView->setGeometry(m_orientation == Qt::Vertical ? QRect(0, -offset, width(), length)
                                                           : QRect(-offset, 0, length, height()));
}

void ScrollView::shiftOffset(int distance)
{
    offset += distance;
    motionStart += distance;
    motionTarget += distance;
}

void ScrollView::moveTo(int position)
{
    if (std::exchange(offset, position) == position)
        return;
    placeContent();
    layoutContent(false);
    if (showsIndicator && !paging && maximumOffset() > 0)
        indicator->flash();
    emit scrolled(offset);
}

void ScrollView::setContentOffset(int position, bool animated)
{
    layoutContent(true);
    glideTo(clamped(position), animated ? Animation::standardDuration : 0ms);
}

void ScrollView::glideTo(int position, std::chrono::milliseconds duration, Animation::Done done)
{
    flinging = false;
    motionStart = offset;
    motionTarget = position;
    motion.start(
        duration, [this](qreal progress) { moveTo(qRound(std::lerp(motionStart, motionTarget, progress))); },
        [this, done] {
            // The content may have shrunk on the way.
            if (offset != clamped(offset))
                return glideTo(clamped(offset), Animation::standardDuration, done);
            if (done)
                done();
        });
}

void ScrollView::settleOn(int position)
{
    glideTo(clamped(position), Animation::standardDuration, [this] { emit didEndDecelerating(); });
}

void ScrollView::fling(qreal velocity)
{
    velocity = std::clamp(velocity, -fastestFling, fastestFling);
    const int free = offset + qRound(velocity * flingSeconds);
    const int overshoot = bounces ? std::clamp((free - clamped(free)) / 8, -longestBounce, longestBounce) : 0;
    const int target = clamped(free) + overshoot;
    // A cubic ease-out starts at three times its mean speed, so this duration continues the hand's speed.
    const auto duration = std::chrono::milliseconds(qRound(3000 * std::abs((target - offset) / velocity)));
    glideTo(target, duration, [this] { emit didEndDecelerating(); });
    flinging = true;
}

bool ScrollView::interceptPress(QWidget*)
{
    if (!flinging || !motion.isRunning() || offset != clamped(offset))
        return false;
    motion.stop();
    // A list that has all but stopped lets the tap through.
    return std::abs(motionTarget - offset) > 10;
}

bool ScrollView::beginDrag(const QPoint&, const QPoint& direction)
{
    if (!scrollEnabled || along(direction) == 0)
        return false;
    // At its end a view leaves the drag to an outer one, or to the back gesture; only the outermost page bounces.
    const ScrollView* outer = enclosing<ScrollView>(this);
    const bool outermost = m_orientation == Qt::Vertical ? !outer || outer->orientation() != Qt::Vertical
                                                         : direction.x() < 0 && maximumOffset() > 0;
    if (!canMoveBy(-along(direction)) && !(bounces && outermost))
        return false;
    motion.stop();
    dragging = true;
    motionStart = offset;
    emit willBeginDragging();
    return true;
}

void ScrollView::dragMoved(const QPoint& translation)
{
    const int wanted = motionStart - along(translation);
    moveTo(clamped(wanted) + (bounces ? rubberBand(wanted - clamped(wanted), viewLength()) : 0));
}

void ScrollView::dragEnded(const QPointF& velocity)
{
    dragging = false;
    const qreal speed = -along(velocity.toPoint());
    if (paging && viewLength() > 0) {
        const qreal page = qreal(offset) / viewLength();
        const qreal chosen = speed > pageTurningSpeed    ? std::ceil(page)
                             : speed < -pageTurningSpeed ? std::floor(page)
                                                         : std::round(page);
        settleOn(int(chosen) * viewLength());
    } else if (offset == clamped(offset) && std::abs(speed) > 50) {
        fling(speed);
    } else {
        settleOn(offset);
    }
}

void ScrollView::wheelEvent(QWheelEvent* event)
{
    const bool precise = !event->pixelDelta().isNull();
    const QPoint delta = precise ? event->pixelDelta() : event->angleDelta();
    const int distance = -along(delta);
    if (dragging || 2 * std::abs(distance) < delta.manhattanLength() || !canMoveBy(distance))
        return event->ignore();
    if (paging) {
        if (!motion.isRunning())
            settleOn(offset + (distance > 0 ? viewLength() : -viewLength()));
        return;
    }
    const int from = motion.isRunning() && !flinging ? motionTarget : offset;
    glideTo(clamped(from + distance), precise ? 0ms : 180ms, [this] { emit didEndDecelerating(); });
}

void ScrollView::resizeEvent(QResizeEvent*)
{
    layoutContent(true);
}

void ScrollView::showEvent(QShowEvent*)
{
    layoutContent(true);
}

bool ScrollView::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest) {
        layoutContent(true);
        if (m_orientation == Qt::Horizontal)
            updateGeometry();
    }
    return false;
}

void ScrollView::reveal(QWidget* view)
{
    for (ScrollView* outer = enclosing<ScrollView>(view); outer; outer = enclosing<ScrollView>(outer)) {
        const int start = outer->along(view->mapTo(outer, QPoint()));
        const int beyond = start + outer->along({view->width(), view->height()}) - outer->viewLength();
        // A view longer than the window is left alone once it covers it.
        const int distance = start > 0 && beyond > 0   ? std::min(start, beyond)
                             : start < 0 && beyond < 0 ? std::max(start, beyond)
                                                       : 0;
        if (distance != 0 && outer->scrollEnabled)
            outer->setContentOffset(outer->offset + distance);
    }
}

bool ScrollView::handlesKey(int key)
{
    if (m_orientation != Qt::Vertical)
        return false;
    const int from = motion.isRunning() && !flinging ? motionTarget : offset;
    const int page = std::max(lineLength, viewLength() - lineLength);
    const std::map<int, int> targets{
        {Qt::Key_Up, from - lineLength},
        {Qt::Key_Down, from + lineLength},
        {Qt::Key_PageUp, from - page},
        {Qt::Key_PageDown, from + page},
        {Qt::Key_Home, 0},
        {Qt::Key_End, maximumOffset()},
    };
    const auto target = targets.find(key);
    if (target == targets.end())
        return false;
    if (key == Qt::Key_End)
        glideToEnd();
    else if (clamped(target->second) != from)
        glideTo(clamped(target->second), 180ms, [this] { emit didEndDecelerating(); });
    return true;
}

void ScrollView::glideToEnd()
{
    glideTo(maximumOffset(), 180ms, [this] {
        // Rows that are measured only once they come into sight may lengthen the content when they are laid out; the
        // end is followed until it stays, unless something else has moved the view meanwhile.
        QMetaObject::invokeMethod(
            this,
            [this, reached = offset] {
                if (offset != reached || motion.isRunning() || dragging)
                    return;
                if (offset < maximumOffset())
                    return glideToEnd();
                emit didEndDecelerating();
            },
            Qt::QueuedConnection);
    });
}

bool ScrollView::scrollByKey(QWidget* layer, const QKeyEvent* event)
{
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    // A view that is in sight and not covered there, around the focus first, then the largest.
    const auto inSight = [layer](const ScrollView* view) {
        QRect shown(view->mapTo(layer, QPoint()), view->size());
        for (const QWidget* outer = view->parentWidget(); outer && outer != layer; outer = outer->parentWidget())
            shown &= QRect(outer->mapTo(layer, QPoint()), outer->size());
        shown &= layer->rect();
        if (shown.isEmpty())
            return 0;
        const QWidget* front = layer->childAt(shown.center());
        return front == view || view->isAncestorOf(front) ? shown.width() * shown.height() : 0;
    };
    QList<ScrollView*> views = layer->findChildren<ScrollView*>();
    if (auto* itself = qobject_cast<ScrollView*>(layer))
        views.prepend(itself);
    views.removeIf([&](const ScrollView* view) {
        return !view->isVisible() || !view->scrollEnabled || view->maximumOffset() <= 0 || inSight(view) == 0;
    });
    const QWidget* focus = QApplication::focusWidget();
    std::ranges::stable_sort(views, std::greater(), [&](const ScrollView* view) {
        return std::pair(focus && view->isAncestorOf(focus), inSight(view));
    });
    return std::ranges::any_of(views, [event](ScrollView* view) { return view->handlesKey(event->key()); });
}

void ScrollView::whileUnrolled(const std::function<void()>& action)
{
    const QSize shownSize = size();
    const QSize limit = maximumSize();
    const int shownOffset = offset;
    const QSignalBlocker quiet(this);
    motion.stop();
    indicator->hide();
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layoutIfNeeded(this);
    // Rows that size themselves are measured as they come into view, so the length settles in steps.
    for (int length = -1; length != m_contentLength;) {
        length = m_contentLength;
        resize(m_orientation == Qt::Vertical ? QSize(width(), length) : QSize(length, height()));
        layoutIfNeeded(this);
    }
    action();
    resize(shownSize);
    setMaximumSize(limit);
    setContentOffset(shownOffset);
}

ScrollView* scrolling(LayoutItem content)
{
    auto* view = new ScrollView;
    fill(view->contentView, std::move(content));
    return view;
}
