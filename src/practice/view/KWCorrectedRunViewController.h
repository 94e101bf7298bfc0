#pragma once

#include "practice/model/KWPracticeViewModel.h"
#include "ui/KWButton.h"
#include "ui/KWViewController.h"

class KWCorrectResultView;

/// The base of the screens about a finished run, its report and its record. It renders the card of marks, and opens
/// the analysis from that card's numbers and from the two buttons at the bottom.
class KWCorrectedRunViewController : public KWViewController {
    Q_OBJECT
protected:
    KWCorrectedRunViewController(const QString& title, const KWPracticeViewModel& run, KWButton::Style buttonStyle);

    /// Lays the page, which holds `correctResultView`, out above the buttons.
    void setPage(LayoutItem page);

    virtual void errorAnalyseButtonAction();
    virtual void totalAnalyseButtonAction();

    void viewDidLoad() override;
    void viewDidAppear() override;
    void viewDidDisappear() override;

    KWPracticeViewModel viewModel;
    KWCorrectResultView* const correctResultView;

private:
    void problemCellDidSelectWithNotification(const Json& index);

    KWButton* const errorAnalyseButton;
    KWButton* const totalAnalyseButton;
    QMetaObject::Connection problemTaps;
};
