#pragma once

#include "improve/model/ImproveSummary.h"
#include "ui/KWTableView.h"

/// The improvement tab's content: the summary of the key points, and a row for each kind of practice.
class KWImproveView : public View {
    Q_OBJECT

public:
    enum PracticeRow { TutoringRow, SelfPracticeRow };

    KWImproveView();

    void renderViewWithDic(const ImproveSummary& summary);
    /// Brings the self-practice row into view and answers its centre in the window.
    QPoint guideLoacationPoint();

signals:
    /// The button "详情".
    void improveTableViewDidSelect();
    void practiceTableViewDidSelectWithIndexPath(int row);

private:
    TableSection keyPointsSection();
    TableSection practiceSection();

    KWTableView* const importantTableview;
    std::array<KWTableItem, 4> dataSource;
};
