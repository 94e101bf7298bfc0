#pragma once

#include "score/model/KWExamModel.h"
#include "ui/KWViewController.h"

class KWQAReportListView;

/// Every stored exam of the child, with a way into each of its reports.
class KWAnalyticReportListViewController : public KWViewController {
    Q_OBJECT

public:
    KWAnalyticReportListViewController();

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

private:
    void showStoredExams();
    void loadExams();
    void didPressStackButtonWithIndex(int exam, int report);

    KWQAReportListView* reportListView;
    QList<KWExamModel> examArr;
};
