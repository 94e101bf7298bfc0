#pragma once

#include "practice/model/KWPracticeListViewModel.h"
#include "practice/view/KWRunListViewController.h"

class KWPracticeListView;

/// The child's self-practice runs, and the weak points of each subject from which they are made.
class KWPracticeListViewController : public KWRunListViewController {
    Q_OBJECT

public:
    KWPracticeListViewController();
    explicit KWPracticeListViewController(ForJump);

    /// Points at the first subject's tile, until the parent has tapped it once.
    void showGuideAction();

protected:
    void setUpModel() override;
    void redButtonDidPressWithIndexPath(int section, int row) override;
    void watchButtonDidPressWithIndexPath(int section, int row) override;
    void bannerDidPress() override;

private:
    void showRuns(const QList<KWPracticeModel>& practices);
    KWPracticeViewModel runAt(int section, int row) const;
    void whiteButtonDidPressWithIndex(int index);
    static void guideViewTapAction();

    KWPracticeListView* const listView;
    KWPracticeListViewModel viewModel;
};
