/*
 * Turns a view model of runs grouped by day into table sections, and turns taps on a row's two
 * buttons into signals that carry section and row. The subclass supplies the cell through
 * makeCell; the grey strip and the taps are added here.
 */
#include "practice/view/KWRunListView.h"

#include "practice/view/KWRunCell.h"

KWRunListView::KWRunListView()
    : tableView(new KWTableView(KWTableView::Style::Grouped))
{
    KW_NAME_VIEWS(tableView);
    tableView->setShowsSeparators(false);
    tableView->setSectionFooterHeight(0);
    fill(this, tableView);
}

void KWRunListView::renderRuns(const RunListViewModel& viewModel)
{
    std::vector<TableSection> sections;
    // The two arrays run in parallel: tableviewItemArr needs an entry for each day in dateArr.
    for (int section = 0; section < viewModel.dateArr.size(); ++section) {
        const QList<KWTableItem> items = viewModel.tableviewItemArr[section];
        sections.push_back({
            .rowCount = int(items.size()),
            .cell = [=, this](int row) { return cellForRow(items[row], section, row); },
            .header = [day = viewModel.dateArr[section]] { return centeredLabel(theme::title, 12, day); },
            .headerHeight = 40,
        });
    }
    tableView->setSections(std::move(sections));
}

KWRunCell* KWRunListView::cellForRow(const KWTableItem& item, int section, int row)
{
    KWRunCell* cell = makeCell(item);
    // The first row of a section lies right under the day's header and needs no strip.
    cell->setIsShowTopGray(row != 0);
    onTap(cell->redButton, [=, this] { emit redButtonDidPressWithIndexPath(section, row); });
    onTap(cell->watchButton, [=, this] { emit watchButtonDidPressWithIndexPath(section, row); });
    return cell;
}
