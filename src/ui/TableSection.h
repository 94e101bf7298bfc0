#pragma once

#include "ui/KWTableViewCell.h"

#include <functional>

/// As a height: the view is as high as its layout needs.
inline constexpr int automaticHeight = -1;

/// Describes one section of a KWTableView. Cells, headers and footers are made when they scroll into view and deleted
/// when they leave it, so they must show state, not hold it (but see KWTableView::keep()).
struct TableSection {
    int rowCount = 0;
    std::function<KWTableViewCell*(int row)> cell{};
    /// For all rows of the section; the table's row height when absent.
    std::optional<int> rowHeight{};
    /// For rows of different heights; wins over `rowHeight`.
    std::function<int(int row)> heightForRow{};
    /// Without it the rows do not react to taps.
    std::function<void(int row)> didSelect{};
    /// Offers "删除" on a swipe to the left or a right click. The action changes the data and sets the sections again.
    std::function<void(int row)> didDelete{};

    std::function<QWidget*()> header{};
    /// When absent: the header's own height, or the table's section header height if there is no header.
    std::optional<int> headerHeight{};
    std::function<QWidget*()> footer{};
    std::optional<int> footerHeight{};
    /// A grey note under the section, in place of `footer`.
    QString footerTitle{};
};

/// A section with one row for each item. It keeps its own copy of the list, so no index can go stale.
///
///     table->setSections({rowsOf(notices, [](const KWNotice& notice) { return new KWNoticeCell(notice); },
///                                [this](const KWNotice& notice) { open(notice); })});
template<class List, class MakeCell>
TableSection rowsOf(List items, MakeCell makeCell, std::function<void(const typename List::value_type&)> didSelect = {})
{
    const auto list = std::make_shared<const List>(std::move(items));
    TableSection section{.rowCount = int(list->size()), .cell = [=](int row) { return makeCell((*list)[row]); }};
    if (didSelect)
        section.didSelect = [=](int row) { didSelect((*list)[row]); };
    return section;
}
