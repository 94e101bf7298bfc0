/*
 * Shows sections of rows in a scroll view and builds widgets just for what is in view.
 * reloadData() flattens the sections into `entries`, which hold a kind, a height and a top, and
 * `built` maps an entry's index to its widget, so an index is good only until the next reload.
 * layoutContent() stacks the entries, builds and measures those in view, and repeats this until
 * the heights settle; then it drops the other widgets and places the rest. A drag to the left
 * uncovers a single delete button that the rows share.
 */
#include "ui/KWTableView.h"

#include "ui/Button.h"

#include <QContextMenuEvent>
#include <QScopedValueRollback>

#include <numeric>

using namespace std::chrono_literals;

namespace {

constexpr int standardRowHeight = 44;
// Stands in for the height of an entry that sizes itself until its widget has been built and
// measured.
constexpr int estimatedHeight = 60;
constexpr int deleteButtonWidth = 74;

QWidget* footerNote(const QString& text)
{
    Label* note = paragraph(theme::detail, 13, text, 3);
    note->setInsets({15, 8, 15, 12});
    return note;
}

} // namespace

KWTableView::KWTableView(Style style)
    : style(style)
    , sectionFooterHeight(style == Style::Grouped ? 15 : 0)
    , deleteButton(filledButton("删除", 17, theme::accentPressed, theme::accentDark, 0))
{
    setBackgroundColor(theme::background);
    resize(theme::screenWidth, theme::screenHeight - theme::statusBarHeight - theme::navigationBarHeight);
    setBlankType(BlankType::NoData);

    KW_NAME_VIEWS(deleteButton);
    // As a child of the content the button scrolls along with its row.
    deleteButton->setParent(contentView);
    deleteButton->hide();
    onTap(deleteButton, [this] {
        // Both are copies, because the action may well reload the table, which replaces `entries`
        // and `sections` while the action is still running. The row is closed before that, while
        // its index still holds.
        const Entry entry = entries[swipedEntry];
        const auto action = sections[entry.section].didDelete;
        swipeMotion.stop();
        setSwipeDistance(0);
        action(entry.row);
    });
}

void KWTableView::setSections(std::vector<TableSection> newSections)
{
    sections = std::move(newSections);
    reloadData();
}

void KWTableView::reloadData()
{
    swipeMotion.stop();
    // The swiped row is put back while swipedEntry and `built` still belong together; after the
    // reload the index could mean another entry.
    setSwipeDistance(0);
    swipedEntry = -1;
    for (const auto& [index, view] : std::exchange(built, {}))
        discard(view);

    std::vector<Entry> fresh = listEntries();
    // Heights measured before are the best estimates, and keep the list from jumping.
    for (size_t i = 0; i < std::min(fresh.size(), entries.size()); ++i) {
        // Heights are carried over by position, and only between entries of the same kind. They
        // are still guesses, to be corrected once the widget is built.
        if (fresh[i].sizesItself && entries[i].kind == fresh[i].kind)
            fresh[i].height = entries[i].height;
    }
    entries = std::move(fresh);
    stackEntries();
    layoutContent(true);
    updateGeometry();
}

void KWTableView::reloadRowHeight(int section, int row)
{
    const int index = indexOf(Kind::Row, section, row);
    // Rows whose section gives no heightForRow are left alone, as are rows without an entry.
    if (index < 0 || !sections[section].heightForRow)
        return;
    Entry& entry = entries[index];
    const int growth = sections[section].heightForRow(row) - entry.height;
    entry.height += growth;
    // A row that starts above the view pushes what is seen: if it grows from 44 to 100, the offset
    // moves on by 56 and the rows in view stay put.
    if (entry.top < contentOffset())
        shiftOffset(growth);
    layoutContent(false);
    updateGeometry();
}

std::vector<KWTableView::Entry> KWTableView::listEntries() const
{
    std::vector<Entry> list;
    const auto add = [&](Kind kind, int section, int row, int height) {
        const bool sizesItself = height == automaticHeight;
        // Something of height 0 gets no entry, so an entry's index cannot be worked out from its
        // section and row; use indexOf(), which gives -1 for it. Section -1 marks the header and
        // footer of the whole table.
        if (height != 0)
            list.push_back({kind, section, row, sizesItself ? estimatedHeight : height, sizesItself});
    };
    add(Kind::TableHeader, -1, 0, m_tableHeaderView ? automaticHeight : 0);
    for (int index = 0; index < numberOfSections(); ++index) {
        const TableSection& section = sections[index];
        const bool hasFooter = section.footer || !section.footerTitle.isEmpty();
        // The section's own height comes first, then the measured height if there is a view to
        // measure, then the table's default. The footer below follows the same order.
        add(Kind::Header, index, 0,
            section.headerHeight.value_or(section.header ? automaticHeight : sectionHeaderHeight));
        for (int row = 0; row < section.rowCount; ++row)
            add(Kind::Row, index, row,
                section.heightForRow ? section.heightForRow(row) : section.rowHeight.value_or(rowHeight));
        add(Kind::Footer, index, 0, section.footerHeight.value_or(hasFooter ? automaticHeight : sectionFooterHeight));
    }
    add(Kind::TableFooter, -1, 0, m_tableFooterView ? automaticHeight : 0);
    return list;
}

/// Gives every entry its top and returns the height of them all.
int KWTableView::stackEntries()
{
    int top = 0;
    // Heights of 30, 44 and 44 give the tops 0, 30 and 74 and a total of 118.
    for (Entry& entry : entries)
        entry.top = std::exchange(top, top + entry.height);
    return top;
}

// Registers a view that outlives its time on screen: discard() spares it and placeViews() hides it
// while it is not in use. Entries of `kept` turn null when their view is deleted, and are swept
// out here.
void KWTableView::keepView(QWidget* view)
{
    if (kept.contains(view))
        return;
    kept.removeAll(nullptr);
    kept << view;
    if (view->parentWidget() != contentView) {
        view->setParent(contentView);
        view->hide();
    }
}

TableSection KWTableView::fixedRows(const QList<KWTableViewCell*>& cells)
{
    // Kept cells are hidden, not removed, when they scroll out of view, and so come back with
    // their state.
    for (KWTableViewCell* cell : cells)
        keepView(cell);
    return rowsOf(cells, std::identity());
}

void KWTableView::setTableHeaderView(QWidget* view)
{
    replaceEdgeView(m_tableHeaderView, view);
}

void KWTableView::setTableFooterView(QWidget* view)
{
    replaceEdgeView(m_tableFooterView, view);
}

void KWTableView::replaceEdgeView(QPointer<QWidget>& slot, QWidget* view)
{
    // Setting the same view again does not remove it, but the reload below still measures it anew.
    if (slot != view)
        removeView(slot);
    slot = view;
    if (view)
        keepView(view);
    reloadData();
}

void KWTableView::setBlankType(BlankType type)
{
    setEmptyView(new EmptyView(type));
}

void KWTableView::setEmptyView(QWidget* view)
{
    removeView(std::exchange(emptyView, view));
    if (view) {
        KW_NAME_VIEWS(emptyView);
        // A child of the table and not of the content, so it stays in place and fills the visible
        // area.
        view->setParent(this);
        placeViews();
    }
}

int KWTableView::numberOfRows(int section) const
{
    return section >= 0 && section < numberOfSections() ? sections[section].rowCount : 0;
}

// Null for a row that is not built at the moment, which is the usual case for one out of view. An
// index of -1 is never a key of `built`.
KWTableViewCell* KWTableView::cellForRow(int section, int row) const
{
    const auto found = built.find(indexOf(Kind::Row, section, row));
    return found == built.end() ? nullptr : static_cast<KWTableViewCell*>(found->second.data());
}

QList<KWTableViewCell*> KWTableView::visibleCells() const
{
    QList<KWTableViewCell*> cells;
    for (const auto& [index, view] : built) {
        if (view && entries[index].kind == Kind::Row)
            cells << static_cast<KWTableViewCell*>(view.data());
    }
    return cells;
}

void KWTableView::scrollToRow(int section, int row)
{
    const int index = indexOf(Kind::Row, section, row);
    if (index < 0)
        return;
    // Each move measures the rows it brings into view, which may move the row again.
    for (int reached = -1; reached != contentOffset();) {
        reached = contentOffset();
        // In the plain style the section's header sticks to the top and would cover the row, so a
        // row at 500 under a header of 30 is scrolled to 470. Both values are read again on each
        // round, as measuring may have changed them.
        const int header = style == Style::Plain ? indexOf(Kind::Header, section, 0) : -1;
        setContentOffset(entries[index].top - (header < 0 ? 0 : entries[header].height));
    }
}

int KWTableView::indexOf(Kind kind, int section, int row) const
{
    const auto found = std::ranges::find_if(entries, [=](const Entry& entry) {
        return entry.kind == kind && entry.section == section && entry.row == row;
    });
    return found == entries.end() ? -1 : int(found - entries.begin());
}

/// The entry that holds that height, or the nearest one. There must be entries.
int KWTableView::entryAt(int y) const
{
    // Needs the tops in ascending order, as stackEntries() leaves them. With tops 0, 30 and 74, y
    // = 50 finds the third as the first one beyond it and so gives index 1; a negative y gives 0.
    return std::max(0, int(std::ranges::upper_bound(entries, y, {}, &Entry::top) - entries.begin()) - 1);
}

/// The first entry in view and the one after the last.
std::pair<int, int> KWTableView::rangeInView() const
{
    // A table that does not scroll builds all its entries.
    if (entries.empty() || !isScrollEnabled())
        return {0, int(entries.size())};
    // Entries measured as 0 share their top with the next one, and entryAt() would pass over them
    // at the start of the list; beginning at 0 takes them in.
    const int first = contentOffset() <= 0 ? 0 : entryAt(contentOffset());
    // The last visible pixel counts: at offset 100 and height 300 that is 399, so a row starting
    // at 400 is not in view yet.
    return {first, entryAt(contentOffset() + height() - 1) + 1};
}

// The header of the section that holds the top of the view, or -1 for the grouped style, for the
// table's own header and footer, and for a section that has no header view.
int KWTableView::stickyHeader() const
{
    if (style != Style::Plain || entries.empty())
        return -1;
    const int section = entries[entryAt(contentOffset())].section;
    return section >= 0 && sections[section].header ? indexOf(Kind::Header, section, 0) : -1;
}

int KWTableView::heightOf(const Entry& entry, const QWidget* view, int width) const
{
    if (!entry.sizesItself)
        return entry.height;
    const int height = view ? naturalHeight(view, width) : 0;
    // A row that reports no natural height still gets the standard one, while a header or footer
    // may shrink to nothing.
    return height == 0 && entry.kind == Kind::Row ? standardRowHeight : height;
}

// Built widgets are measured for the given breadth; the other entries count with the height known
// so far, so the sum may change as more are built.
int KWTableView::measureContent(int breadth) const
{
    int total = 0;
    for (int index = 0; index < int(entries.size()); ++index) {
        const auto found = built.find(index);
        total += found == built.end() ? entries[index].height : heightOf(entries[index], found->second, breadth);
    }
    return total;
}

void KWTableView::layoutContent(bool sizesChanged)
{
    // A call that arrives while widgets are being built or moved is dropped; the loop under way
    // takes care of the new heights.
    if (isLayingOut)
        return;
    const QScopedValueRollback layingOut(isLayingOut, true);
    // Measured heights change what is in view, so this goes on until they hold still.
    do {
        // The tops must be right before the range in view is worked out from them. Existing
        // widgets are measured again in the first pass at most; later passes measure just what
        // they build, so the loop comes to an end.
        setContentLength(stackEntries());
    } while (buildAndMeasure(std::exchange(sizesChanged, false)));

    const auto [first, end] = rangeInView();
    const int sticky = stickyHeader();
    // The sticky header stays although its own entry may lie far above the range in view.
    std::erase_if(built, [&, first = first, end = end](const auto& item) {
        const bool stays = (item.first >= first && item.first < end) || item.first == sticky;
        if (!stays)
            discard(item.second);
        return !stays;
    });
    placeViews();
}

/// Builds what is missing in view. True when a height turned out to be another than was thought.
bool KWTableView::buildAndMeasure(bool sizesChanged)
{
    const auto [first, end] = rangeInView();
    // What the reader already sees stays where it is when rows above it get their real heights.
    const auto seen = built.upper_bound(first);
    // Scrolling up to entry 10 with 12 to 20 built makes 12 the anchor. If 10 and 11 turn out to
    // be 90 high and not 60, the offset moves on by 60 and entry 12 does not jump.
    const int anchor = !built.contains(first) && seen != built.end() && seen->first < end ? seen->first : first;

    std::vector<int> wanted(end - first);
    std::iota(wanted.begin(), wanted.end(), first);
    if (const int sticky = stickyHeader(); sticky >= 0 && sticky < first)
        wanted.push_back(sticky);

    bool changed = false;
    for (const int index : wanted) {
        Entry& entry = entries[index];
        const bool isNew = !built.contains(index);
        // The widget may be null, as for a header that is mere space; it is stored all the same,
        // so that the entry counts as built.
        if (isNew)
            built[index] = build(entry);
        if (!isNew && !sizesChanged)
            continue;
        const int growth = heightOf(entry, built[index], width()) - entry.height;
        entry.height += growth;
        changed |= growth != 0;
        if (index < anchor && contentOffset() > 0)
            shiftOffset(growth);
    }
    return changed;
}

QWidget* KWTableView::build(const Entry& entry)
{
    QWidget* view = entry.kind == Kind::TableHeader ? m_tableHeaderView : m_tableFooterView;
    if (entry.section >= 0) {
        const TableSection& section = sections[entry.section];
        if (entry.kind == Kind::Header) {
            view = section.header ? section.header() : nullptr;
        } else if (entry.kind == Kind::Footer) {
            const bool hasNote = !section.footerTitle.isEmpty();
            view = section.footer ? section.footer() : hasNote ? footerNote(section.footerTitle) : nullptr;
        } else {
            KWTableViewCell* cell = section.cell(entry.row);
            prepareCell(cell, entry);
            view = cell;
        }
    }
    // A kept view that is already in place is not given its parent again, since setParent() would
    // hide it.
    if (view && view->parentWidget() != contentView)
        view->setParent(contentView);
    return view;
}

void KWTableView::prepareCell(KWTableViewCell* cell, const Entry& entry)
{
    const TableSection& section = sections[entry.section];
    const bool grouped = style == Style::Grouped;
    const qreal lineWidth = showsSeparators ? 0.5 : 0;
    // The last row of a grouped section closes it with a line over the full width. Elsewhere the
    // cell's own insets go before the table's.
    const QMargins insets =
        grouped && entry.row == section.rowCount - 1 ? QMargins() : cell->separatorInsets.value_or(separatorInsets);
    cell->separators->setTopLineWithColor(separatorColor, grouped && entry.row == 0 ? lineWidth : 0);
    cell->separators->setBottomLineWithColor(separatorColor, lineWidth, insets.left(), insets.right());
    if (section.didSelect) {
        onTap(cell, std::bind_front(section.didSelect, entry.row));
        cell->setOpensOnKeys();
        // A kept cell is prepared again each time it comes back, and must not be connected twice.
        connect(TapRecognizer::of(cell), &TapRecognizer::pressedChanged, cell, &KWTableViewCell::setHighlighted,
                Qt::UniqueConnection);
    }
}

void KWTableView::discard(QWidget* view)
{
    // A kept view is hidden only if it does not come back at once, so that a reload leaves it its keyboard focus.
    if (!kept.contains(view))
        removeView(view);
}

void KWTableView::placeViews()
{
    const int sticky = stickyHeader();
    // Starts with all kept views and loses those that are placed below; what is left is not in
    // view and gets hidden.
    QList<QPointer<QWidget>> idle = kept;
    for (const auto& [index, view] : built) {
        if (!view)
            continue;
        idle.removeOne(view);
        const Entry& entry = entries[index];
        // An open row keeps its shift to the left when the table is laid out again.
        view->setGeometry(index == swipedEntry ? -swipeDistance : 0, entry.top, width(), entry.height);
        view->show();
    }
    for (QWidget* view : idle) {
        if (view)
            view->hide();
    }

    if (const auto found = built.find(sticky); found != built.end() && found->second) {
        const Entry& header = entries[sticky];
        const auto next = std::find_if(entries.begin() + sticky, entries.end(),
                                       [&](const Entry& entry) { return entry.section != header.section; });
        const int sectionEnd = next == entries.end() ? contentLength() : next->top;
        // For a header of 30 at top 100 in a section that ends at 400, an offset of 250 puts it at
        // 250, and one of 390 at 370, pushed up by the next section. The inner max keeps the upper
        // bound from falling below the lower, which clamp() requires.
        found->second->move(0,
                            std::clamp(contentOffset(), header.top, std::max(header.top, sectionEnd - header.height)));
        found->second->raise();
    }
    if (emptyView) {
        emptyView->setGeometry(rect());
        // Also true when there are no sections at all.
        emptyView->setVisible(
            std::ranges::all_of(sections, [](const TableSection& each) { return each.rowCount == 0; }));
    }
}

bool KWTableView::beginSwipe(int y)
{
    // entryAt() gives the nearest entry, so a point below the last row has to be turned away here.
    if (entries.empty() || contentOffset() + y >= contentLength())
        return false;
    const int index = entryAt(contentOffset() + y);
    if (entries[index].kind != Kind::Row || !sections[entries[index].section].didDelete)
        return false;
    swipeMotion.stop();
    swipedEntry = index;
    return true;
}

void KWTableView::setSwipeDistance(int distance)
{
    const auto found = built.find(swipedEntry);
    // Without a widget for the swiped entry there is nothing to shift, and the distance falls back
    // to 0, which hides the button.
    swipeDistance = found != built.end() && found->second ? distance : 0;
    deleteButton->setVisible(swipeDistance > 0);
    if (found == built.end() || !found->second)
        return;
    const Entry& entry = entries[swipedEntry];
    found->second->move(-distance, entry.top);
    // The button follows the row's right edge and is at least 74 wide. In a width of 375, a
    // distance of 30 shows its first 30 pixels; a distance of 120 stretches it to 120.
    deleteButton->setGeometry(width() - distance, entry.top, std::max(distance, deleteButtonWidth), entry.height);
}

void KWTableView::slideSwipeTo(int distance)
{
    swipeMotion.start(200ms, [this, distance, from = swipeDistance](qreal progress) {
        setSwipeDistance(qRound(std::lerp(from, distance, progress)));
    });
}

bool KWTableView::interceptPress(QWidget* pressed)
{
    // While a row is open, a press anywhere but on the delete button closes it and goes no
    // further.
    if (swipeDistance == 0 || pressed == deleteButton)
        return ScrollView::interceptPress(pressed);
    slideSwipeTo(0);
    return true;
}

bool KWTableView::beginDrag(const QPoint& start, const QPoint& direction)
{
    // Only a drag to the left on a closed table can open a row; other drags scroll. Testing the
    // distance before beginSwipe() keeps swipedEntry from changing under an open row.
    isSwiping = direction.x() < 0 && swipeDistance == 0 && beginSwipe(start.y());
    return isSwiping || ScrollView::beginDrag(start, direction);
}

void KWTableView::dragMoved(const QPoint& translation)
{
    if (isSwiping)
        setSwipeDistance(std::clamp(-translation.x(), 0, 2 * deleteButtonWidth));
    else
        ScrollView::dragMoved(translation);
}

void KWTableView::dragEnded(const QPointF& velocity)
{
    // A row let go at more than 37 opens to the full 74; otherwise it closes.
    if (std::exchange(isSwiping, false))
        slideSwipeTo(swipeDistance > deleteButtonWidth / 2 ? deleteButtonWidth : 0);
    else
        ScrollView::dragEnded(velocity);
}

void KWTableView::contextMenuEvent(QContextMenuEvent* event)
{
    // The row open so far must go back before beginSwipe() points swipedEntry at another.
    setSwipeDistance(0);
    if (beginSwipe(event->pos().y()))
        slideSwipeTo(deleteButtonWidth);
}
