#pragma once

#include "score/model/KWExamModel.h"
#include "ui/KWTableView.h"
#include "ui/KWYellowButton.h"
#include "ui/RemoteImageView.h"

/// The home page: the newest exam at a glance, the ways to the reports and the study guide, and the banner.
class KWStudentStatusView : public View {
    Q_OBJECT

public:
    enum Row { ReportRow, StudyGuideRow };

    KWStudentStatusView();

    /// Without an exam the page asks for patience.
    void renderViewWithModel(const std::optional<KWExamModel>& exam);
    void reloadTableView() { tableView->reloadData(); }

    RemoteImageView* const footerImageView;

signals:
    void examButtonDidPress();
    void tableViewDidSelectWithIndexPath(int row);
    void bannerDidPress();
    /// A row has been filled and is about to be shown.
    void updateBadgeViewForCell(KWTableViewCell* cell);

private:
    View* makeHeaderView();
    View* makeFooterView();
    KWTableViewCell* makeCell(int row);

    Label* titleLabel;
    Label* scoreLabel;
    Label* leftContentLabel;
    Label* centerContentLabel;
    Label* rightContentLabel;
    /// Over the title and the score while there is no exam: after a load that failed, it says why and tries again.
    EmptyView* noExamView;
    KWYellowButton* examButton;
    KWTableView* tableView;
};
