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

protected:
    KWRunCell* makeCell(const KWTableItem& item) const override;

private:
    void showEmptyListText();

    KWSampleBannerView* const bannerView;
};
