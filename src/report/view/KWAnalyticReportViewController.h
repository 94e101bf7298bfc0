#pragma once

#include "report/model/KWReportSelectionModel.h"
#include "ui/KWViewController.h"

class KWQAAllReportView;
class KWQASingleReportView;
class SegmentedControl;

/// The reports of one exam: segment 0 is the whole exam and each further one a subject. A segment asks the service
/// once, when it is first shown.
class KWAnalyticReportViewController : public KWViewController {
    Q_OBJECT

public:
    /// `parentIndex` is the segment to open first.
    explicit KWAnalyticReportViewController(const KWExamModel& exam, int parentIndex = 0);
    /// For the newest stored exam.
    explicit KWAnalyticReportViewController(ForJump);

protected:
    void viewDidLoad() override;
    void rightBarButtonPressed() override;

private:
    void loadExam(const QString& examId);
    /// False when the exam is not stored, and the screen says that there is no report.
    bool showStoredExam(const QString& examId);
    void setUpModel();
    void connectSingleReportView();
    KWReportSelectionModel& selection();

    void segementedControlClickWithIndex(int index);
    void showAllReport();
    void showSingleReport(int index);
    void updateAllReportViewModel();
    void updateSingleReportViewModel(int index);
    void setWaiting(int index, bool isWaiting);
    void updateLoadingView();

    void setUpLeftShiftAndRightShiftGuideWithSelectionModel(const KWReportSelectionModel& subject);
    void turnCompetencePage(int step);
    void analyticButtonDidPress();
    void XButtonDidPress();

    KWExamModel examModel;
    int parentIndex;
    QList<KWReportSelectionModel> selectionModelArr;
    /// The exams at which the competence chart's pages begin, and the page shown.
    QList<int> dotXArray;
    int currentDotX = 0;

    SegmentedControl* segmentedControl;
    KWQAAllReportView* allReportView;
    KWQASingleReportView* singleReportView;
    /// Holds the two pages. The loading view covers only this, so that the segments stay within reach.
    View* pageArea;
};
