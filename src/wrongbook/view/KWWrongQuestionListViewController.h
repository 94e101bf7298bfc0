#pragma once

#include "ui/KWViewController.h"
#include "ui/TableSection.h"
#include "wrongbook/model/KWWQSubjectsModel.h"
#include "wrongbook/view/WrongQuestionPictureCell.h"

class KWTableView;

/// One subject's wrong questions by semester: first as they are stored, then as the service has them.
class KWWrongQuestionListViewController : public KWViewController {
    Q_OBJECT

public:
    explicit KWWrongQuestionListViewController(const KWWQSubjectsModel& subjectModel);

protected:
    void viewDidLoad() override;
    void rightBarButtonPressed() override;

private:
    void getLocalData();
    void getRemoteData();
    TableSection semesterSection(int section);
    void reloadSectionWithIndexPath(IndexPath path, const KWWQQuestionModel& measured);
    void openQuestion(IndexPath path);

    KWTableView* const tableView;
    const KWWQSubjectsModel subjectModel;
    QList<SemesterQuestions> dataSource;
};
