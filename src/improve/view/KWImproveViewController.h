#pragma once

#include "score/model/KWExamModel.h"
#include "ui/KWViewController.h"

class KWImproveView;

/// The root of the second tab: where the child can gain points, and the ways into practice.
class KWImproveViewController : public KWViewController {
    Q_OBJECT

public:
    KWImproveViewController();

    /// Points at the self-practice row, until the guide of that list has been seen.
    void showGuideAction();

protected:
    void viewDidLoad() override;
    void viewWillAppear() override { getLocalData(); }

private:
    void getLocalData();
    void getRemoteData();
    void improveTableViewDidSelect();
    void practiceTableViewDidSelectWithIndexPath(int row);
    void guideViewTapAction();

    KWImproveView* const improveView;
    /// The latest stored exam. Without one there are no key points to open.
    std::optional<KWExamModel> examModel;
};
