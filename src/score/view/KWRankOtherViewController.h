#pragma once

#include "net/KWCallback.h"
#include "score/model/KWExamModel.h"
#include "ui/KWViewController.h"

class KWClassRankTableView;
class KWSimulationTableView;
class MKCustomLabel;
class Pager;
class SegmentedControl;

/// The X archive of one exam: what ranks another score would have had, and how the child would rank in other classes.
class KWRankOtherViewController : public KWViewController {
    Q_OBJECT

public:
    explicit KWRankOtherViewController(const KWExamModel& exam);
    /// For the newest exam, which is downloaded first when none is stored.
    explicit KWRankOtherViewController(ForJump);

    /// A caption for the class ranks, for a host that wants one.
    static MKCustomLabel* customLabel();

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;
    void rightBarButtonPressed() override;

private:
    KWRankOtherViewController();

    View* makeBottomView();
    void setModel(const KWExamModel& exam);
    void realoadViewWithIndex(int index);
    void getLocalData();
    void getRemoteData();
    void getRankOther();
    /// Shows why the ranks did not come, and tries the whole load again.
    KWFailure loadFailed();
    void simulateButtonPressed();
    void confirmedWithInputText(const QString& text);

    /// Without an id and a total until the exam is known.
    KWExamModel model;
    Pager* scrollView;
    KWClassRankTableView* classRankTableView;
    KWSimulationTableView* simulationTableView;
    SegmentedControl* segmentedControl;
};
