/*
 * Draws a row of tappable titles over a stripe that marks the selected one, and scrolls the row
 * when it is longer than the control. Taps and arrow keys meet in `segmentTapped`, which selects
 * and then signals; `setTitles` and a resize go straight to `setSelectedIndex`, which signals no
 * choice. Labels, stripe, focus ring and hints all take their places from `segmentRect`, which
 * works in the content's coordinates, so whatever is painted on the control itself has the scroll
 * offset taken off. That arithmetic needs at least one segment, and callers check for it first.
 */
#include "ui/SegmentedControl.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

using namespace std::chrono_literals;

/// Fades the row out into the control's background towards one edge, with a chevron pointing past it. A click on it
/// brings the next segment beyond that edge into sight; the segment half under it is not the one clicked.
class SegmentedControl::MoreHint : public QWidget {
public:
    // Hides `QWidget::width()` within this class: a bare `width` is this constant,
    // `control->width()` the control's.
    static constexpr int width = 36;

    MoreHint(SegmentedControl* control, Qt::Edge edge)
        : QWidget(control)
        , control(control)
        , edge(edge)
    {
        setCursor(Qt::PointingHandCursor);
        onTap(this, [control, edge] { control->revealSegmentBeyond(edge); });
        hide();
    }

    void place()
    {
        const int x = edge == Qt::LeftEdge ? 0 : control->width() - width;
        // The control's bottom line stays in sight.
        setGeometry(x, 0, width, control->height() - 1);
        // The content is a child of the control too, and the hint must lie in front of it to cover
        // the titles and take the click.
        raise();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A control without a fill of its own shows what is behind it, so the titles have to fade
        // into that colour.
        QColor background = control->fillColor();
        if (background.alpha() == 0)
            background = colorBehind(control);
        QColor clear = background;
        clear.setAlpha(0);

        const bool after = edge == Qt::RightEdge;
        // The fade runs towards the hint's own edge and is solid from 0.55 * 36, about 20 pixels,
        // on. The right chevron spans x 24 to 28 and so stands wholly on the solid part; the left
        // one mirrors it.
        QLinearGradient fade(after ? 0 : width, 0, after ? width : 0, 0);
        fade.setColorAt(0, clear);
        fade.setColorAt(0.55, background);
        fade.setColorAt(1, background);
        QPainter painter(this);
        painter.fillRect(rect(), fade);

        const qreal tip = after ? width - 8 : 8;
        const qreal back = after ? tip - 4 : tip + 4;
        const qreal middle = control->height() / 2.0;
        QPainterPath chevron({back, middle - 5});
        chevron.lineTo(tip, middle);
        chevron.lineTo(back, middle + 5);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.strokePath(chevron, QPen(control->style.titleColor, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

private:
    SegmentedControl* control;
    Qt::Edge edge;
};

const SegmentedControl::Style SegmentedControl::navigationBarStyle{
    .fontSize = 17, .titleColor = theme::hint, .selectedColor = theme::title, .indicatorColor = theme::primary};

SegmentedControl::SegmentedControl(const Style& style, const QStringList& titles)
    : ScrollView(Qt::Horizontal)
    , style(style)
    , moreBeforeHint(new MoreHint(this, Qt::LeftEdge))
    , moreAfterHint(new MoreHint(this, Qt::RightEdge))
{
    KW_NAME_VIEWS(moreBeforeHint, moreAfterHint);
    // The selection's bar is painted under the titles.
    setPaintsUnderContent(true);
    setFixedHeight(45);
    setShowsScrollIndicator(false);
    // The stripe and the ring are painted on the control, not in the content, so they do not move
    // along with it and must be painted anew at each offset.
    connect(this, &ScrollView::scrolled, this, qOverload<>(&QWidget::update));
    setTitles(titles);
}

void SegmentedControl::setTitles(const QStringList& titles, const QStringList& untilKnown)
{
    // Labels are kept where possible: titles may change in answer to a tap on one of them.
    while (segments.size() > titles.size()) {
        // The deletion waits for the event loop, so the label is hidden at once.
        segments.last()->hide();
        segments.takeLast()->deleteLater();
    }
    while (segments.size() < titles.size()) {
        Label* segment = centeredLabel(style.titleColor, style.fontSize);
        segment->setParent(contentView);
        segment->setCursor(Qt::PointingHandCursor);
        segment->show();
        // The index captured here stays right because labels are added and removed only at the end
        // of the list.
        onTap(segment, [this, index = int(segments.size())] { segmentTapped(index); });
        segments.append(segment);
    }
    for (qsizetype index = 0; index < titles.size(); ++index) {
        if (const QString standIn = untilKnown.value(index); standIn.isEmpty())
            segments[index]->setText(titles[index]);
        else
            segments[index]->setNoDataText(titles[index], standIn);
    }
    // A single segment leaves nothing to choose.
    setFocusPolicy(titles.size() > 1 ? Qt::TabFocus : Qt::NoFocus);
    // Colours new labels, lays the row out for the new texts, and falls back to the first segment
    // if the selected one is gone.
    setSelectedIndex(m_selectedIndex);
}

QStringList SegmentedControl::titles() const
{
    QStringList titles;
    for (const Label* segment : segments)
        titles << segment->text();
    return titles;
}

void SegmentedControl::setSelectedIndex(int index, bool animated)
{
    // An index out of range selects 0. With no segments that is any index, so a choice made before
    // the titles are set is not kept.
    previousIndex = std::exchange(m_selectedIndex, index >= 0 && index < segments.size() ? index : 0);
    if (segments.isEmpty())
        return update();

    for (Label* segment : segments)
        segment->setTextColor(segment == segments[m_selectedIndex] ? style.selectedColor : style.titleColor);
    // Centres the segment as far as the ends allow. In a control 300 wide, a segment from 400 to
    // 499 has its centre at 449 and asks for offset 299; the first segment asks for a negative
    // one, which is clamped to 0.
    setContentOffset(segmentRect(m_selectedIndex).center().x() - width() / 2, animated);
    sliding.start(animated ? 200ms : 0ms, [this](qreal progress) {
        slidShare = progress;
        update();
    });
}

void SegmentedControl::segmentTapped(int index)
{
    if (index == m_selectedIndex)
        return;
    // The selection changes before the signal, so that a receiver already reads the new index.
    setSelectedIndex(index, true);
    emit indexChanged(index);
}

void SegmentedControl::revealSegmentBeyond(Qt::Edge edge)
{
    // The first segment that does not lie wholly between the hints comes to rest beside the one on its side.
    const int shownStart = contentOffset() + MoreHint::width;
    // With width 300, offset 0 and segments 80 wide, this is 264. The fourth segment, ending at
    // 319, is the first to reach it, and offset 319 + 1 + 36 - 300 = 56 puts its end right beside
    // the hint. The next click then finds the fifth.
    const int shownEnd = contentOffset() + width() - MoreHint::width;
    if (edge == Qt::RightEdge) {
        for (int index = 0; index < segments.size(); ++index) {
            if (const QRect segment = segmentRect(index); segment.right() >= shownEnd)
                return setContentOffset(segment.right() + 1 + MoreHint::width - width(), true);
        }
    } else {
        for (int index = int(segments.size()) - 1; index >= 0; --index) {
            if (const QRect segment = segmentRect(index); segment.left() < shownStart)
                return setContentOffset(segment.left() - MoreHint::width, true);
        }
    }
}

QRect SegmentedControl::segmentRect(int index) const
{
    // Whole pixels only: three segments in 320 get 106 each, and 2 pixels stay free at the end.
    const int equalShare = (width() - 2 * style.margin) / int(segments.size());
    QRect rect(style.margin, 0, 0, height());
    // Each step moves the rectangle past the segment before it. With margin 5, inset 10 and titles
    // 40 and 60 wide, segment 1 starts at 5 + 60 = 65 and is 80 wide. `mid` stops at the end of
    // the list, so an index too large gives the last segment.
    for (const Label* segment : segments.mid(0, index + 1)) {
        rect.translate(rect.width(), 0);
        rect.setWidth(style.titleInset ? segment->sizeHint().width() + 2 * *style.titleInset : equalShare);
    }
    return rect;
}

QRectF SegmentedControl::indicatorRect(int index) const
{
    const QRectF segment = segmentRect(index);
    // `previousIndex` may point past the end after the titles have become fewer; the last segment
    // then stands in for it.
    const qreal length =
        style.indicatorFillsSegment ? segment.width() : segments.value(index, segments.last())->sizeHint().width();
    return {segment.center().x() - length / 2, height() - style.indicatorHeight, length, style.indicatorHeight};
}

int SegmentedControl::measureContent(int) const
{
    // `right()` is the last pixel inside the rectangle, hence the 1.
    return segments.isEmpty() ? 0 : segmentRect(int(segments.size()) - 1).right() + 1 + style.margin;
}

void SegmentedControl::layoutContent(bool sizesChanged)
{
    // Goes first, because it sets the content length from which `maximumOffset` below is worked
    // out.
    ScrollView::layoutContent(sizesChanged);
    // When only the offset has changed, the labels move with the content and keep their places in
    // it.
    for (int index = 0; sizesChanged && index < segments.size(); ++index)
        segments[index]->setGeometry(segmentRect(index));
    for (MoreHint* hint : {moreBeforeHint, moreAfterHint})
        hint->place();
    moreBeforeHint->setVisible(contentOffset() > 0);
    moreAfterHint->setVisible(contentOffset() < maximumOffset());
}

void SegmentedControl::paintEvent(QPaintEvent* event)
{
    ScrollView::paintEvent(event);
    if (segments.isEmpty())
        return;
    const QRectF from = indicatorRect(previousIndex);
    const QRectF to = indicatorRect(m_selectedIndex);
    QPainter painter(this);
    // Child widgets are painted after this, so the titles come out on top. Sliding from x 20 to
    // 120 with a share of 0.25 and an offset of 30, the stripe stands at 45 - 30 = 15.
    painter.fillRect(QRectF(std::lerp(from.x(), to.x(), slidShare) - contentOffset(), to.y(),
                            std::lerp(from.width(), to.width(), slidShare), to.height()),
                     style.indicatorColor);
    if (hasFocus()) {
        QPainterPath ring;
        ring.addRect(segmentRect(m_selectedIndex).translated(-contentOffset(), 0));
        theme::paintFocus(painter, ring);
    }
}

void SegmentedControl::resizeEvent(QResizeEvent* event)
{
    ScrollView::resizeEvent(event);
    // Brings the selected segment back to the middle of the new width. Selecting it again also
    // makes `previousIndex` equal to it, so the stripe has no way left to slide.
    setSelectedIndex(m_selectedIndex);
}

void SegmentedControl::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key != Qt::Key_Left && key != Qt::Key_Right) || (event->modifiers() & ~Qt::KeypadModifier))
        return ScrollView::keyPressEvent(event);
    // At either end the key stops here, so that it turns no page behind the control either.
    const int index = m_selectedIndex + (key == Qt::Key_Right ? 1 : -1);
    // Without this check, Right on the last segment would select the first, since
    // `setSelectedIndex` turns an index out of range into 0.
    if (index >= 0 && index < segments.size())
        segmentTapped(index);
}

void SegmentedControl::focusInEvent(QFocusEvent* event)
{
    update();
    ScrollView::focusInEvent(event);
}

void SegmentedControl::focusOutEvent(QFocusEvent* event)
{
    update();
    ScrollView::focusOutEvent(event);
}

// A mouse wheel and a touchpad's upright swipe move a row that scrolls sideways, as on a desktop's tab bar; at its
// ends, and over a row that does not scroll, they go to the page around it.
void SegmentedControl::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    const QPoint pixels = event->pixelDelta();
    if (maximumOffset() == 0 || std::abs(angle.y()) <= std::abs(angle.x()))
        return ScrollView::wheelEvent(event);
    // The base class reads only the x part for a sideways view, so turning the wheel down moves
    // the row towards its end. A null pixel delta stays null, and a mouse wheel keeps its short
    // glide.
    const auto sideways = [](const QPoint& delta) { return QPoint(delta.y(), 0); };
    QWheelEvent turned(event->position(), event->globalPosition(), sideways(pixels), sideways(angle), event->buttons(),
                       event->modifiers(), event->phase(), event->inverted(), event->source(), event->pointingDevice());
    ScrollView::wheelEvent(&turned);
    // Qt looks at the original event to decide whether the parent gets it, so the base class's
    // refusal at an end has to be carried over.
    event->setAccepted(turned.isAccepted());
}
