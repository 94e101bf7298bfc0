#pragma once

#include "practice/model/KWPracticeListViewModel.h"
#include "practice/view/KWRunListView.h"

class EmptyView;
class KWPracticeListHeaderView;

/// The self-practice runs under their header of subjects.
class KWPracticeListView : public KWRunListView {
    Q_OBJECT

public:
    KWPracticeListView();

    void renderWithViewModel(const KWPracticeListViewModel& viewModel);

signals:
    /// The index is into the view model's `subjectArr`.
    void whiteButtonDidPressWithIndex(int index);

protected:
    KWRunCell* makeCell(const KWTableItem& item) const override;

private:
    EmptyView* makeEmptyView() const;

    KWPracticeListHeaderView* const headerView;
};
