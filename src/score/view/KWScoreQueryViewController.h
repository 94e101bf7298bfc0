#pragma once

#include "net/KWNetWorkError.h"
#include "score/model/KWExamModel.h"
#include "ui/KWTableView.h"
#include "ui/KWViewController.h"

/// All of the child's exams, newest first: the stored ones at once, and then the service's.
class KWScoreQueryViewController : public KWViewController {
    Q_OBJECT

public:
    KWScoreQueryViewController();

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void rightBarButtonPressed() override;

private:
    void getLocalData();
    void getRemoteData();
    void downloadFailed(const KWNetWorkError& error);
    TableSection sectionFor(const KWExamModel& exam);
    void openDetail(const KWExamModel& exam);

    KWTableView* scoreTableView;
};
