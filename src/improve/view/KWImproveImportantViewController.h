#pragma once

#include "improve/model/KWImproveImportantViewModel.h"
#include "ui/KWViewController.h"

class KWImproveImportantView;

/// The key points for gaining marks. Everything on it is read once, from what is stored.
class KWImproveImportantViewController : public KWViewController {
    Q_OBJECT

public:
    KWImproveImportantViewController();

protected:
    void viewDidLoad() override;

private:
    void setUpModel();
    void redButtonDidPress();
    void helpButtonDidPress();
    void didSelectTableViewCellWithIndex(int index);

    KWImproveImportantView* const improveImportantView;
    KWImproveImportantViewModel viewModel;
};
