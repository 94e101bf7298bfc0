#pragma once

#include "practice/model/KWTutorListViewModel.h"
#include "practice/view/KWRunListView.h"

class KWSampleBannerView;

/// The tutoring runs, under the banner until one of them has a report.
class KWTutorView : public KWRunListView {
    Q_OBJECT

public:
    KWTutorView();

    void renderWithViewModel(const KWTutorListViewModel& viewModel);
    /// Until a list has come, the place of the runs says why none came instead of calling the list empty.
    void showFailure(const QString& text);

protected:
    KWRunCell* makeCell(const KWTableItem& item) const override;

private:
    void showEmptyListText();

    KWSampleBannerView* const bannerView;
    bool hasList = false;
};
