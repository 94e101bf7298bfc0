#pragma once

#include "net/KWCallback.h"
#include "practice/model/KWPracticeViewModel.h"
#include "ui/KWViewController.h"

class KWRunListView;

/// The base of the two screens that list runs. It loads the list at every appearance, and has the steps that their
/// ways to a preview and to a report share.
class KWRunListViewController : public KWViewController {
    Q_OBJECT

protected:
    using KWViewController::KWViewController;

    /// Makes the list the screen's content and listens to its buttons.
    void setRunListView(KWRunListView* list);

    virtual void setUpModel() = 0;
    virtual void redButtonDidPressWithIndexPath(int section, int row) = 0;
    virtual void watchButtonDidPressWithIndexPath(int section, int row) = 0;
    virtual void bannerDidPress() = 0;

    // The callbacks that end a flow. Each takes the loading view down. A run has only its record so far.

    /// Asks for the lost points first.
    KWSuccess<ProblemList> thenOpenPreview(const KWPracticeViewModel& run);
    KWSuccess<AnalysisList> thenOpenReport(const KWPracticeViewModel& run, const ProblemList& problems);
    /// Toasts the error, also when the screen has gone meanwhile.
    KWFailure thenShowError();

    void openSampleReport(PracticeType type);

    void viewDidLoad() override;
    void viewWillAppear() override { setUpModel(); }

private:
    void openPreview(const KWPracticeViewModel& run);
};
