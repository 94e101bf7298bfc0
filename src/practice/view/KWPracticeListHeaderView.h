#pragma once

#include "View/Base/KWGroupStackView.h"
#include "practice/model/KWPracticeListViewModel.h"

class KWSampleBannerView;

/// Above the self-practice runs: a tile with the weak points of each subject and, until there is a report, the banner.
class KWPracticeListHeaderView : public View {
    Q_OBJECT

public:
    KWPracticeListHeaderView();

    void renderWithViewModel(const KWPracticeListViewModel& viewModel);

signals:
    /// The index is into the view model's `subjectArr`.
    void whiteButtonDidPressWithIndex(int index);
    void bannerDidPress();

private:
    KWGroupStackView* const groupStackView;
    KWSampleBannerView* const bannerView;
};
