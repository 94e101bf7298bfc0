/*
 * Paints a widget's background, border and edge lines, and rounds off its children where clipping
 * is on. The colour, radius and line setters store their figures and ask for a repaint;
 * paintEvent() then draws the fill, the content and the edges, in that order. With clipping on,
 * the edges are left to a Trim, a child kept in front of the others that also paints over the
 * corners. Both use outline() and paintEdges(), so that fill and corners agree.
 */
#include "View/Base/View.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

// Names and views are paired by position, so there must be at least as many names as views.
// "m_icon, title" gives the names "icon" and "title".
void nameViews(const char* names, std::initializer_list<QObject*> views)
{
    const QStringList list = QString::fromLatin1(names).split(',');
    auto name = list.begin();
    for (QObject* view : views) {
        const QString field = (name++)->trimmed();
        view->setObjectName(field.startsWith("m_") ? field.mid(2) : field);
    }
}

/// Lies in front of a view's children and paints its corners in the colour behind it. A widget mask would be jagged.
class View::Trim : public QWidget {
public:
    explicit Trim(View* view)
        : QWidget(view)
        , view(view)
    {
        // Without this the trim, which covers the whole view, would take the clicks meant for the
        // children.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(view->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The edges come first, so that the corner colour covers the ends of lines that reach
        // beyond the rounding.
        view->paintEdges(painter);
        QPainterPath corners = view->outline();
        // Under the path's default odd-even rule, the rectangle around the outline leaves just the
        // four corners to fill.
        corners.addRect(rect());
        painter.fillPath(corners, colorBehind(view));
    }

private:
    View* view;
};

QColor colorBehind(const QWidget* view)
{
    for (const QWidget* outer = view->parentWidget(); outer; outer = outer->parentWidget()) {
        if (const auto* backdrop = qobject_cast<const View*>(outer); backdrop && backdrop->fillColor().alpha() > 0)
            return backdrop->fillColor();
    }
    // With no filled view behind, painting the corners has no visible effect.
    return Qt::transparent;
}

View::View(QWidget* parent)
    : QWidget(parent)
{
}

View::View(const QColor& background, qreal cornerRadius)
    : m_backgroundColor(background)
    , m_cornerRadius(cornerRadius)
{
}

void View::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    backgroundChanged();
    update();
}

void View::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    backgroundChanged();
    update();
}

void View::setClipsToBounds(bool clips)
{
    // An earlier trim goes first, so repeated calls never leave two of them.
    delete std::exchange(trim, nullptr);
    if (clips) {
        trim = new Trim(this);
        trim->show();
    }
}

void View::setAroundBorderWithColor(const QColor& color, qreal width)
{
    border = {color, width};
    backgroundChanged();
    update();
}

void View::setBorderWithColor(const QColor& color, qreal width, Side side)
{
    setLine(side, {color, width});
}

void View::setTopLineWithColor(const QColor& color, qreal width, int leftInset, int rightInset)
{
    setLine(Side::Top, {color, width, leftInset, rightInset});
}

void View::setBottomLineWithColor(const QColor& color, qreal width, int leftInset, int rightInset)
{
    setLine(Side::Bottom, {color, width, leftInset, rightInset});
}

void View::setLine(Side side, const Line& line)
{
    // The sides count from 1, the array from 0.
    lines[int(side) - 1] = line;
    backgroundChanged();
    update();
}

bool View::drawsEdges() const
{
    return border.width > 0 || std::ranges::any_of(lines, [](const Line& line) { return line.width > 0; });
}

void View::setVisible(bool visible)
{
    // Showing a widget without a parent would open it as a window. Clearing the mark of an
    // explicit hide is enough: the layout that adopts the view later then shows it.
    if (visible && !parentWidget())
        setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    else
        QWidget::setVisible(visible);
}

QPainterPath View::outline() const
{
    // The radius is at most half the shorter side, so 16 on a view of 40 by 20 becomes 10.
    const qreal radius = std::min({m_cornerRadius, width() / 2.0, height() / 2.0});
    QPainterPath path;
    path.addRoundedRect(rect(), radius, radius);
    return path;
}

void View::paintContent(QPainter&) {}

void View::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (const QColor color = fillColor(); color.isValid() && color.alpha() > 0) {
        if (m_cornerRadius > 0)
            painter.fillPath(outline(), color);
        else
            painter.fillRect(rect(), color);
    }
    // Whatever paintContent() changes on the painter must not carry over to the edges.
    painter.save();
    paintContent(painter);
    painter.restore();
    // A trim draws the edges itself, in front of the children.
    if (!trim)
        paintEdges(painter);
}

void View::paintEdges(QPainter& painter) const
{
    // Whole device pixels keep a half-point line sharp at every scale.
    const qreal scale = std::max(1.0, painter.deviceTransform().m11());
    // A width of 0.5 becomes one pixel at scale 1 and at scale 2, which is 1 and 0.5 in the view's
    // units.
    const auto snapped = [scale](qreal width) { return std::max(1.0, std::round(width * scale)) / scale; };

    for (const Side side : {Side::Top, Side::Left, Side::Right, Side::Bottom}) {
        const Line& line = lines[int(side) - 1];
        if (line.width <= 0)
            continue;
        const qreal thickness = snapped(line.width);
        const int insets = line.startInset + line.endInset;
        const QRectF area =
            side == Side::Top || side == Side::Bottom
                ? QRectF(line.startInset, side == Side::Top ? 0 : height() - thickness, width() - insets, thickness)
                : QRectF(side == Side::Left ? 0 : width() - thickness, line.startInset, thickness, height() - insets);
        painter.fillRect(area, line.color);
    }
    if (border.width > 0) {
        // A pen paints to both sides of its path, so the path moves inwards by half the width to
        // keep the border inside the view. The radius shrinks along with it: 8 with a border of 2
        // gives a path of radius 7 and an outer edge of 8.
        const qreal half = snapped(border.width) / 2;
        const qreal radius = std::max(0.0, std::min({m_cornerRadius, width() / 2.0, height() / 2.0}) - half);
        painter.setPen(QPen(border.color, 2 * half, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), radius, radius);
    }
}

bool View::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    // Views that a layout adopts are raised in front of the trim; the layout request that follows
    // puts it back on top.
    if (trim && (type == QEvent::Resize || type == QEvent::LayoutRequest || type == QEvent::Show)) {
        trim->setGeometry(rect());
        trim->raise();
    }
    return QWidget::event(event);
}

View* box(LayoutItem content, const QColor& background, qreal cornerRadius)
{
    // The new view has no parent until a layout adopts it.
    auto* view = new View(background, cornerRadius);
    fill(view, std::move(content));
    return view;
}
