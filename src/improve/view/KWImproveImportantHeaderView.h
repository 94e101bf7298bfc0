#pragma once

#include "improve/model/KWImproveImportantViewModel.h"
#include "ui/Button.h"

/// The top of the key points: the weak and the strong subject, the child's standing, and the way to the reports.
class KWImproveImportantHeaderView : public View {
    Q_OBJECT

public:
    KWImproveImportantHeaderView();

    void renderWithViewModel(const KWImproveImportantViewModel& viewModel);

signals:
    void redButtonDidPress();

private:
    Label* const leftContentLabel;
    Label* const rightContentLabel;
    Label* const infoLabel;
    Button* const redButton;
};
