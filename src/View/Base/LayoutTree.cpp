/*
 * Measures and places a whole tree of nested groups within one Qt layout. The root is an overlay
 * whose first child is the content and whose further children are pinned items. Qt asks for sizes
 * through sizeHint() and heightForWidth(), which lead to widthOf() and heightOf(), and then calls
 * setGeometry(), which leads to place(). Measuring and placing share distribute(), so that heights
 * are worked out for the widths the children will get. Adopted views also have an entry in
 * `items`, the flat list that Qt walks, and takeAt() keeps the two in step by clearing a view from
 * both.
 */
#include "View/Base/LayoutTree.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <numeric>

namespace {

using Kind = LayoutItem::Kind;
using Shown = std::vector<const LayoutItem*>;

struct Span {
    int start = 0;
    int length = 0;
};

/// Qt works out a height for every size hint. When only the width is wanted, that would multiply the cost at every
/// level of nesting.
bool askingForWidth = false;

int widthOf(const LayoutItem& item);
int heightOf(const LayoutItem& item, int width);

// A new child that nobody has shown yet is hidden for Qt but not on purpose, so it still counts as
// part of the layout.
bool wasHidden(const QWidget* view)
{
    return view->isHidden() && view->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

/// A group that holds views, all of them hidden, is hidden too.
bool isShown(const LayoutItem& item)
{
    if (item.kind == Kind::Widget)
        return item.widget && !wasHidden(item.widget);
    bool holdsViews = false;
    for (const LayoutItem& child : item.children) {
        if (child.kind == Kind::Space)
            continue;
        if (isShown(child))
            return true;
        holdsViews = true;
    }
    // A group without views, such as an empty overlay, stays shown and keeps its place; this is
    // what holds open the empty cells of a grid.
    return !holdsViews;
}

Shown shownChildren(const LayoutItem& item)
{
    // The pointers lead into item.children, so the item must outlive the result and keep its
    // children unchanged.
    Shown shown;
    for (const LayoutItem& child : item.children) {
        if (isShown(child))
            shown.push_back(&child);
    }
    return shown;
}

Qt::Orientation axisOf(const LayoutItem& stack)
{
    return stack.kind == Kind::Row ? Qt::Horizontal : Qt::Vertical;
}

std::optional<int> fixedLength(const LayoutItem& item, Qt::Orientation axis)
{
    const bool horizontal = axis == Qt::Horizontal;
    // A size given in the layout comes first; otherwise a widget is fixed when its minimum and
    // maximum agree. A group is fixed only by a given size.
    if (const auto& own = horizontal ? item.width : item.height; own || !item.widget)
        return own;
    const int least = horizontal ? item.widget->minimumWidth() : item.widget->minimumHeight();
    const int most = horizontal ? item.widget->maximumWidth() : item.widget->maximumHeight();
    return least == most ? std::optional(least) : std::nullopt;
}

// In a group justified with Fill, children without a weight count as weight 1, except spaces and
// items of fixed length. An icon fixed at 40 thus keeps its 40 while the others share the rest.
int weightOf(const LayoutItem& child, const LayoutItem& stack)
{
    const bool shares = stack.options.justify == Align::Fill && child.kind != Kind::Space;
    return child.weight == 0 && shares && !fixedLength(child, axisOf(stack)) ? 1 : child.weight;
}

bool expands(const LayoutItem& item, Qt::Orientation axis)
{
    if (fixedLength(item, axis) || item.pin || !isShown(item))
        return false;
    // A widget with a LayoutTree of its own passes on what its content wants, so a stretch deep
    // inside makes the outer view expand as well.
    if (item.widget) {
        const auto* layout = qobject_cast<const LayoutTree*>(item.widget->layout());
        return item.widget->sizePolicy().expandingDirections().testFlag(axis) ||
               (layout && layout->expandingDirections().testFlag(axis));
    }
    // Weights act only along the stack: a stretch in a row makes the row expand in width, not in
    // height.
    const bool along = item.kind != Kind::Overlay && axisOf(item) == axis;
    return std::ranges::any_of(item.children, [&](const LayoutItem& child) {
        return (along && weightOf(child, item) > 0) || expands(child, axis);
    });
}

bool canShrink(const LayoutItem& item)
{
    if (item.kind == Kind::Space || fixedLength(item, Qt::Horizontal))
        return false;
    return !item.widget || (item.widget->sizePolicy().horizontalPolicy() & int(QSizePolicy::ShrinkFlag));
}

// With a spacing of 9, A, gap(8), B takes 8 between the views, because a gap drops the spacing on
// both sides. A, stretch(), B takes 9: a stretch drops the spacing before it but not the one after
// it. The test for index 0 must come first, as the next one looks at the previous item.
int spacingBefore(const LayoutItem& stack, const Shown& shown, size_t index)
{
    const auto isGap = [](const LayoutItem* item) { return item->kind == Kind::Space && item->weight == 0; };
    const bool none = index == 0 || isGap(shown[index - 1]) || shown[index]->kind == Kind::Space;
    return none ? 0 : stack.options.spacing;
}

int totalLength(const LayoutItem& stack, const Shown& shown, const std::vector<int>& lengths)
{
    int total = 0;
    for (size_t i = 0; i < shown.size(); ++i)
        total += spacingBefore(stack, shown, i) + lengths[i];
    return total;
}

/// Takes the excess off the widest items first, so that a long name gives way to the figure beside it.
void shrink(const Shown& shown, std::vector<int>& lengths, int excess)
{
    std::vector<int*> yielding;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (canShrink(*shown[i]))
            yielding.push_back(&lengths[i]);
    }
    // Going from short to long, each item may take an equal part of the room still left, and what
    // a short one does not need passes to the longer ones. Lengths of 50, 120 and 200 with an
    // excess of 150 leave 220: the first keeps 50, the others get 85 each. If the fixed items
    // alone overflow, the room is negative and the yielding items end at 0.
    std::ranges::sort(yielding, [](const int* a, const int* b) { return *a < *b; });
    int room = -excess;
    for (const int* length : yielding)
        room += *length;
    int remaining = int(yielding.size());
    for (int* length : yielding) {
        *length = std::clamp(room / remaining--, 0, *length);
        room -= *length;
    }
}

/// Turns the natural lengths along a stack into those that fit the room.
std::vector<int> distribute(const LayoutItem& stack, const Shown& shown, std::vector<int> lengths, int room)
{
    const Qt::Orientation axis = axisOf(stack);
    std::vector<int> weights;
    for (const LayoutItem* child : shown)
        weights.push_back(weightOf(*child, stack));
    const bool weighted = std::ranges::any_of(weights, [](int weight) { return weight > 0; });
    // Weighted items give up their natural length, so their shares follow the weights alone. Items
    // that expand by nature count only when there are no weights; they keep their length and
    // receive an equal part of the spare room on top.
    for (size_t i = 0; i < shown.size(); ++i) {
        if (weights[i] > 0)
            lengths[i] = 0;
        else if (!weighted && expands(*shown[i], axis))
            weights[i] = 1;
    }

    int spare = room - totalLength(stack, shown, lengths);
    // Only a row shortens its other items. In a column that is too low, expanding items give way
    // down to zero and the rest keeps its height and runs over the end.
    if (spare < 0 && axis == Qt::Horizontal) {
        shrink(shown, lengths, -spare);
        return lengths;
    }
    int weightLeft = std::reduce(weights.begin(), weights.end());
    for (size_t i = 0; i < shown.size(); ++i) {
        if (weights[i] == 0)
            continue;
        // Dividing what is left by the weight that is left loses no pixel to rounding: 100 over
        // three equal weights gives 33, 33 and 34. The product is taken in 64 bits so that it
        // cannot overflow, and the lower bound keeps a length from going negative.
        const int share = std::max(int(qint64(spare) * weights[i] / weightLeft), -lengths[i]);
        lengths[i] += share;
        spare -= share;
        weightLeft -= weights[i];
    }
    return lengths;
}

int alignedStart(Align align, int spare)
{
    // Fill lands in the middle like Center, which matters for an item of fixed size that cannot
    // fill the room.
    return align == Align::Start ? 0 : align == Align::End ? spare : spare / 2;
}

/// Where a child lies in `room` on an axis that its group does not stack along. `natural` is asked only if needed.
template<typename Natural>
Span crossSpan(const LayoutItem& child, const LayoutItem& group, Qt::Orientation axis, int room, Natural natural)
{
    const Align usual = group.kind == Kind::Row ? Align::Center : Align::Fill;
    // The child's own alignment comes before the group's, and that before the default for the kind
    // of group.
    const Align align = child.align.value_or(group.options.align.value_or(usual));
    int length = room;
    // A fixed length always holds. Otherwise the natural length is used when the alignment is not
    // Fill, but an expanding item still takes the whole room unless the alignment was set on the
    // item itself.
    if (const auto fixed = fixedLength(child, axis))
        length = *fixed;
    else if (align != Align::Fill && (child.align || !expands(child, axis)))
        length = natural();
    // In a room of 100, an item with a natural length of 140 is cut to 100, while one fixed at 140
    // keeps its length and, when centred, starts at -20.
    if (length == 0 || (length > room && !fixedLength(child, axis)))
        length = room;
    return {alignedStart(align, room - length), length};
}

Span horizontalSpan(const LayoutItem& child, const LayoutItem& group, int room)
{
    return crossSpan(child, group, Qt::Horizontal, room, [&] { return widthOf(child); });
}

// The width must be settled first, because the height of wrapped text depends on it.
Span verticalSpan(const LayoutItem& child, const LayoutItem& group, int width, int room)
{
    return crossSpan(child, group, Qt::Vertical, room, [&] { return heightOf(child, width); });
}

// Adding both figures covers every kind of item: `length` is set for gaps, and a plain space
// measures 0.
std::vector<int> naturalWidths(const Shown& shown)
{
    std::vector<int> widths;
    for (const LayoutItem* child : shown)
        widths.push_back(child->length + widthOf(*child));
    return widths;
}

// Each child is measured at the width it will have across the group, not at the full width. Pinned
// items count as 0 and so do not affect the size.
std::vector<int> naturalHeights(const LayoutItem& group, const Shown& shown, int width)
{
    std::vector<int> heights;
    for (const LayoutItem* child : shown)
        heights.push_back(child->pin ? 0
                                     : child->length + heightOf(*child, horizontalSpan(*child, group, width).length));
    return heights;
}

int widthOf(const LayoutItem& item)
{
    // A given width already includes the margins, which are added only to a measured one; padded()
    // relies on this.
    if (item.width)
        return *item.width;
    if (item.widget) {
        // The size hint of a view with a nested tree comes back to this function, so the former
        // value must be restored on the way out instead of plain false.
        const QScopedValueRollback asking(askingForWidth, true);
        return naturalWidth(item.widget);
    }
    const Shown shown = shownChildren(item);
    int width = 0;
    if (item.kind == Kind::Row) {
        width = totalLength(item, shown, naturalWidths(shown));
    } else {
        for (const LayoutItem* child : shown)
            width = std::max(width, child->pin ? 0 : widthOf(*child));
    }
    return width + item.options.margins.left() + item.options.margins.right();
}

int heightOf(const LayoutItem& item, int width)
{
    if (item.height)
        return *item.height;
    if (item.widget)
        return naturalHeight(item.widget, width);
    const QMargins& margins = item.options.margins;
    const int inner = std::max(0, width - margins.left() - margins.right());
    const Shown shown = shownChildren(item);
    int height = 0;
    // The height of a row follows from the widths after distribution: a label that gets shortened
    // or stretched may need a different height than at its natural width.
    if (item.kind == Kind::Row) {
        const std::vector<int> widths = distribute(item, shown, naturalWidths(shown), inner);
        for (size_t i = 0; i < shown.size(); ++i)
            height = std::max(height, heightOf(*shown[i], widths[i]));
    } else if (item.kind == Kind::Column) {
        height = totalLength(item, shown, naturalHeights(item, shown, inner));
    } else {
        for (const int layer : naturalHeights(item, shown, inner))
            height = std::max(height, layer);
    }
    return height + margins.top() + margins.bottom();
}

// In a room of 200, edges of 10 and 20 give a length of 170 whatever the item asks for. With only
// 20 after it, an item of 50 starts at 130; with neither edge it starts at 75.
Span pinnedSpan(std::optional<int> before, std::optional<int> after, int room, int length)
{
    if (before && after)
        return {*before, room - *before - *after};
    return {before ? *before : after ? room - *after - length : (room - length) / 2, length};
}

QRect layerRect(const LayoutItem& child, const LayoutItem& group, QSize room)
{
    if (!child.pin) {
        const Span x = horizontalSpan(child, group, room.width());
        const Span y = verticalSpan(child, group, x.length, room.height());
        return {x.start, y.start, x.length, y.length};
    }
    const Pin& pin = *child.pin;
    // An item that can shrink is held to the width between its pinned edges; one that cannot keeps
    // its width and may reach beyond them.
    const int widest = std::max(0, room.width() - pin.left.value_or(0) - pin.right.value_or(0));
    const int width = canShrink(child) ? std::min(widthOf(child), widest) : widthOf(child);
    const Span x = pinnedSpan(pin.left, pin.right, room.width(), width);
    const Span y = pinnedSpan(pin.top, pin.bottom, room.height(), heightOf(child, x.length));
    // The offset moves the finished rectangle and does not change its size.
    return QRect(x.start, y.start, x.length, y.length).translated(pin.offset);
}

void place(const LayoutItem& item, const QRect& rect)
{
    if (item.widget) {
        // A figure given in the layout wins over the view's own default.
        if (item.width && item.widget->minimumWidth() == item.widget->maximumWidth())
            item.widget->setFixedWidth(*item.width);
        if (item.height && item.widget->minimumHeight() == item.widget->maximumHeight())
            item.widget->setFixedHeight(*item.height);
        // This must follow the two calls above, because Qt confines the geometry to the widget's
        // minimum and maximum size.
        item.widget->setGeometry(rect);
        return;
    }
    const QRect inner = rect.marginsRemoved(item.options.margins);
    const Shown shown = shownChildren(item);
    if (item.kind == Kind::Overlay) {
        for (const LayoutItem* child : shown)
            place(*child, layerRect(*child, item, inner.size()).translated(inner.topLeft()));
        return;
    }
    const bool isRow = item.kind == Kind::Row;
    const int room = isRow ? inner.width() : inner.height();
    const std::vector<int> lengths =
        distribute(item, shown, isRow ? naturalWidths(shown) : naturalHeights(item, shown, inner.width()), room);
    // This only matters when nothing stretched; otherwise the lengths use up the room and the
    // start is 0.
    int position = alignedStart(item.options.justify, room - totalLength(item, shown, lengths));
    for (size_t i = 0; i < shown.size(); ++i) {
        position += spacingBefore(item, shown, i);
        const Span along{position, lengths[i]};
        // Positions are relative to the inside of the margins until translated() moves them, and x
        // is needed before y because the height depends on the width.
        const Span x = isRow ? along : horizontalSpan(*shown[i], item, inner.width());
        const Span y = isRow ? verticalSpan(*shown[i], item, x.length, inner.height()) : along;
        place(*shown[i], QRect(x.start, y.start, x.length, y.length).translated(inner.topLeft()));
        position += lengths[i];
    }
}

// The order is depth first, with later children after earlier ones. The callers raise views in
// this order, so it decides what lies in front.
QWidgetList viewsIn(const LayoutItem& item)
{
    QWidgetList views;
    if (item.widget)
        views << item.widget;
    for (const LayoutItem& child : item.children)
        views << viewsIn(child);
    return views;
}

void forget(LayoutItem& item, const QWidget* view)
{
    if (item.widget == view)
        item.widget = nullptr;
    for (LayoutItem& child : item.children)
        forget(child, view);
    // A pinned entry without its widget is dropped, while an unpinned one stays as a null view
    // that isShown() skips.
    std::erase_if(item.children,
                  [](const LayoutItem& child) { return child.pin && child.kind == Kind::Widget && !child.widget; });
}

} // namespace

// The root starts with an empty space as its first child, so that children.front() is valid before
// any content is set.
LayoutTree::LayoutTree(QWidget* view)
    : QLayout(view)
    , root(overlay({LayoutItem()}))
{
    setContentsMargins({});
    // Keeps Qt from forcing a minimum size on the view on behalf of the layout.
    setSizeConstraint(SetNoConstraint);
}

LayoutTree* LayoutTree::of(QWidget* view)
{
    auto* tree = qobject_cast<LayoutTree*>(view->layout());
    return tree ? tree : new LayoutTree(view);
}

void LayoutTree::setContent(LayoutItem content)
{
    // Collected before the old views are released, so that views found in both the old and the new
    // content survive.
    const QWidgetList kept = viewsIn(content);
    for (QWidget* view : viewsIn(root.children.front())) {
        removeWidget(view);
        if (!kept.contains(view))
            removeView(view);
    }
    // The new content must be adopted while it is still outside the root: removeWidget() leads to
    // takeAt() and forget(), which would clear its pointers there.
    adopt(content);
    root.children.front() = std::move(content);
    // Adopting put the content in front of the pinned views. Raising everything in tree order
    // brings the pinned ones back on top.
    for (QWidget* view : viewsIn(root))
        view->raise();
}

void LayoutTree::addPinned(LayoutItem item)
{
    // Adopting first also drops the earlier entry of a view that was pinned before, which is how
    // pinning again moves it.
    adopt(item);
    root.children.push_back(std::move(item));
}

void LayoutTree::adopt(const LayoutItem& item)
{
    QWidget* host = parentWidget();
    for (QWidget* view : viewsIn(item)) {
        // Must be read before setParent(), which itself hides a visible widget.
        const bool hidden = wasHidden(view);
        if (view->parentWidget() == host)
            removeWidget(view);
        else
            view->setParent(host);
        items.push_back(std::make_unique<QWidgetItem>(view));
        view->raise();
        if (!hidden)
            view->show();
    }
    invalidate();
}

bool LayoutTree::hasContent() const
{
    return root.children.front().kind != Kind::Space;
}

void LayoutTree::addItem(QLayoutItem* item)
{
    // The tree owns the item from here until takeAt() hands it over. A widget added through Qt's
    // own interface covers the whole view.
    items.emplace_back(item);
    root.children.push_back(pinned(item->widget(), {0, 0, 0, 0}));
}

int LayoutTree::count() const
{
    return int(items.size());
}

QLayoutItem* LayoutTree::itemAt(int index) const
{
    return index >= 0 && index < count() ? items[index].get() : nullptr;
}

QLayoutItem* LayoutTree::takeAt(int index)
{
    if (!itemAt(index))
        return nullptr;
    // Released before the entry is erased, as erasing would otherwise delete the item that the
    // caller now owns.
    QLayoutItem* item = items[index].release();
    items.erase(items.begin() + index);
    forget(root, item->widget());
    return item;
}

QSize LayoutTree::sizeHint() const
{
    // Qt fills in the height from heightForWidth().
    return {widthOf(root), 0};
}

QSize LayoutTree::minimumSize() const
{
    // The view may become smaller than its content; distribute() then deals with the lack of room.
    return {0, 0};
}

bool LayoutTree::hasHeightForWidth() const
{
    // With only pinned items there is no height to work out, since they count as 0.
    return hasContent() && !askingForWidth;
}

int LayoutTree::heightForWidth(int width) const
{
    return heightOf(root, width);
}

Qt::Orientations LayoutTree::expandingDirections() const
{
    Qt::Orientations directions;
    for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical})
        directions.setFlag(axis, expands(root, axis));
    return directions;
}

void LayoutTree::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // Views may add or remove their siblings when they are resized.
    place(LayoutItem(root), rect);
}
