/*
 * Builds layout descriptions as plain values and hands them to the LayoutTree of a view. The
 * functions that return a LayoutItem leave the widgets alone: they set a field or wrap items in a
 * group and return the result, so calls nest freely. The overloads that take a view pass the
 * finished description to fill() or pin(), where its views are adopted. The rest measures single
 * widgets, removes them or forces a layout.
 */
#include "View/Base/Layout.h"

#include "View/Base/LayoutTree.h"

#include <QCoreApplication>
#include <QResizeEvent>

namespace {

LayoutItem group(LayoutItem::Kind kind, const StackOptions& options, LayoutItems items)
{
    LayoutItem item;
    item.kind = kind;
    item.options = options;
    item.children = std::move(items);
    return item;
}

} // namespace

LayoutItem row(LayoutItems items)
{
    return row(StackOptions{}, std::move(items));
}

LayoutItem row(const StackOptions& options, LayoutItems items)
{
    return group(LayoutItem::Kind::Row, options, std::move(items));
}

LayoutItem column(LayoutItems items)
{
    return column(StackOptions{}, std::move(items));
}

LayoutItem column(const StackOptions& options, LayoutItems items)
{
    return group(LayoutItem::Kind::Column, options, std::move(items));
}

LayoutItem overlay(LayoutItems items)
{
    return group(LayoutItem::Kind::Overlay, {}, std::move(items));
}

LayoutItem gap(int length)
{
    LayoutItem item;
    item.length = length;
    return item;
}

LayoutItem stretch(int weight)
{
    // An empty item with a weight has no length of its own and takes up spare room only.
    return flex(LayoutItem(), weight);
}

LayoutItem flex(LayoutItem item, int weight)
{
    item.weight = weight;
    return item;
}

LayoutItem withWidth(LayoutItem item, int width)
{
    item.width = width;
    return item;
}

LayoutItem withHeight(LayoutItem item, int height)
{
    item.height = height;
    return item;
}

LayoutItem withSize(LayoutItem item, int width, int height)
{
    return withWidth(withHeight(std::move(item), height), width);
}

LayoutItem aligned(LayoutItem item, Align align)
{
    item.align = align;
    return item;
}

LayoutItem padded(LayoutItem item, const QMargins& margins)
{
    // Weight and alignment are copied to the box because the outer group reads them from its
    // direct children. A given width grows by the margins: 100 with 8 on either side makes 116.
    LayoutItem box = group(LayoutItem::Kind::Overlay, {.margins = margins}, {item});
    box.weight = item.weight;
    box.align = item.align;
    if (item.width)
        box.width = *item.width + margins.left() + margins.right();
    if (item.height)
        box.height = *item.height + margins.top() + margins.bottom();
    return box;
}

LayoutItem pinned(LayoutItem item, const Pin& pin)
{
    item.pin = pin;
    return item;
}

void fill(QWidget* view, LayoutItem content)
{
    LayoutTree::of(view)->setContent(std::move(content));
}

void row(QWidget* view, LayoutItems items)
{
    fill(view, row(std::move(items)));
}

void row(QWidget* view, const StackOptions& options, LayoutItems items)
{
    fill(view, row(options, std::move(items)));
}

void column(QWidget* view, LayoutItems items)
{
    fill(view, column(std::move(items)));
}

void column(QWidget* view, const StackOptions& options, LayoutItems items)
{
    fill(view, column(options, std::move(items)));
}

void overlay(QWidget* view, LayoutItems items)
{
    fill(view, overlay(std::move(items)));
}

void pin(QWidget* view, LayoutItem item, const Pin& pin)
{
    LayoutTree::of(view)->addPinned(pinned(std::move(item), pin));
}

void cover(QWidget* view, LayoutItem item)
{
    pin(view, std::move(item), {0, 0, 0, 0});
}

void removeView(QWidget* view)
{
    if (view) {
        view->hide();
        view->deleteLater();
    }
}

int naturalWidth(const QWidget* view)
{
    // A fixed width needs no size hint, which can be costly when the view holds a nested layout.
    if (view->minimumWidth() == view->maximumWidth())
        return view->minimumWidth();
    return std::clamp(view->sizeHint().width(), view->minimumWidth(), view->maximumWidth());
}

int naturalHeight(const QWidget* view, int width)
{
    if (view->minimumHeight() == view->maximumHeight())
        return view->minimumHeight();
    // Qt returns a negative height when the height does not depend on the width; the size hint
    // decides then.
    const int height = view->heightForWidth(width);
    return std::clamp(height >= 0 ? height : view->sizeHint().height(), view->minimumHeight(), view->maximumHeight());
}

void layoutIfNeeded(QWidget* view)
{
    // Qt holds back the resize events of a widget that is not shown.
    QResizeEvent resized(view->size(), view->size());
    QCoreApplication::sendEvent(view, &resized);
    // The view's own layout runs before the recursion, since it gives the children the sizes they
    // are laid out in.
    if (view->layout())
        view->layout()->setGeometry(view->contentsRect());
    // A view hidden on purpose is laid out when it is shown; measuring it now would only load fonts and pictures
    // that nothing on the screen uses.
    for (QWidget* child : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A child that was never shown also counts as hidden in Qt, so the attribute is what marks
        // one hidden on purpose.
        if (!child->isHidden() || !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            layoutIfNeeded(child);
    }
}
