#pragma once

#include "question/model/KWQAQuestionModel.h"
#include "ui/KWViewController.h"

class KWTableView;
class SegmentedControl;

/// The questions of one subject's paper, all or only the wrong ones, under a summary of where points were lost.
class KWQuestionListViewController : public KWViewController {
    Q_OBJECT

public:
    KWQuestionListViewController(const QString& subjectName, const QString& examId, qint64 examType,
                                 const QString& examTime, const QString& paperId);

    const QString subjectName;
    const QString examId;
    const qint64 examType;
    const QString examTime;
    const QString paperId;

protected:
    void viewDidLoad() override;
    void viewWillDisappear() override { isPushing = false; }

private:
    void getLocalData();
    void getRemoteData();
    void segmentChanged(int index);
    void reloadSectionWithIndexPath(int row, const KWQAQuestionModel& measured);
    void openQuestion(int row);

    SegmentedControl* const segControl;
    KWTableView* const tableView;
    QList<KWQAQuestionModel> questions;
    bool isPushing = false;
};
