#pragma once

#include "improve/model/KWImproveImportantViewModel.h"
#include "ui/KWTableView.h"

class KWImproveImportantHeaderView;
class KWImproveProgressView;

/// The key points screen's content: the header, a row for each weak subject, and the progress.
class KWImproveImportantView : public View {
    Q_OBJECT

public:
    KWImproveImportantView();

    void renderWithViewModel(const KWImproveImportantViewModel& viewModel);

signals:
    void redButtonDidPress();
    /// The index is into the view model's `knowledgeSubjects`.
    void didSelectTableViewCellWithIndex(int index);
    void helpButtonDidPress();

private:
    View* makeSectionHeader();

    KWImproveImportantHeaderView* const headerView;
    KWTableView* const tableView;
    KWImproveProgressView* const footerView;
};
