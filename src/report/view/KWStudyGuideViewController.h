#pragma once

#include "ui/KWViewController.h"

class KWQAExamTableView;
class KWWQCollectionView;
class Pager;
class SegmentedControl;
struct KWNetWorkError;

/// The two ways to go over what the child got wrong, side by side: the wrong-question book and the analysed exams.
class KWStudyGuideViewController : public KWViewController {
    Q_OBJECT

public:
    KWStudyGuideViewController();

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void rightBarButtonPressed() override;

private:
    void segmentTapped(int page);
    void followPage(int page);
    void showStoredFolders();
    void showStoredExams();
    void getLocalData();
    void getRemoteData();
    void offerBinding(const KWNetWorkError& error);

    SegmentedControl* segControl;
    KWWQCollectionView* wqCollectionView;
    KWQAExamTableView* qaExamTableView;
    Pager* scrollView;
    QMetaObject::Connection bindingObservation;
    /// Both requests fail for a missing binding, and only the first of the two may lead to its screen.
    bool hasOfferedBinding = false;
};
