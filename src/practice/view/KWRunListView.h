#pragma once

#include "practice/model/RunListViewModel.h"
#include "ui/KWTableView.h"

class KWRunCell;

/// The base of the two lists of runs: a table with a section for each day. `section` and `row` are a run's place in
/// the view model that was rendered last.
class KWRunListView : public View {
    Q_OBJECT

signals:
    /// The report button.
    void redButtonDidPressWithIndexPath(int section, int row);
    /// The preview button.
    void watchButtonDidPressWithIndexPath(int section, int row);
    void bannerDidPress();

protected:
    KWRunListView();

    void renderRuns(const RunListViewModel& viewModel);
    virtual KWRunCell* makeCell(const KWTableItem& item) const = 0;

    KWTableView* const tableView;

private:
    KWRunCell* cellForRow(const KWTableItem& item, int section, int row);
};
