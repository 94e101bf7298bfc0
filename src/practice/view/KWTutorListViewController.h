/*
 * Fills in the base screen's steps for tutoring runs: loading the list, reacting to its buttons
 * and opening the sample.
 */
#pragma once

#include "practice/model/KWTutorListViewModel.h"
#include "practice/view/KWRunListViewController.h"

class KWTutorView;

/// The runs that the child's teachers have assigned.
class KWTutorListViewController : public KWRunListViewController {
    Q_OBJECT

public:
    KWTutorListViewController();
    explicit KWTutorListViewController(ForJump);

protected:
    void setUpModel() override;
    void redButtonDidPressWithIndexPath(int section, int row) override;
    void watchButtonDidPressWithIndexPath(int section, int row) override;
    void bannerDidPress() override;

private:
    void showRuns(const QList<KWTutorModel>& tutorings);
    KWPracticeViewModel runAt(int section, int row) const;

    KWTutorView* const tutorView;
    // Matches what tutorView shows, so that a tapped place finds its run.
    KWTutorListViewModel viewModel;
    // Set by showRuns and not reset afterwards.
    bool hasList = false;
};
