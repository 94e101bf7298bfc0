#pragma once

#include "ui/Animation.h"
#include "ui/KWViewController.h"
#include "wrongbook/model/KWWQQuestionModel.h"
#include "wrongbook/model/KWWQSubjectsModel.h"

class BookExporter;
class KWProgressAlertView;
class KWTableView;

/// Turns one semester of a subject's wrong questions into a PDF file, with or without the answers.
class KWExportWrongQuestionViewController : public KWViewController {
    Q_OBJECT

public:
    explicit KWExportWrongQuestionViewController(const KWWQSubjectsModel& subjectModel);
    ~KWExportWrongQuestionViewController() override;

protected:
    void viewWillAppear() override;
    void rightBarButtonPressed() override;

private:
    void selectRow(std::optional<int> row);
    void exportAction();
    void downloadWithAnswers(bool withAnswers);
    void showProgress(double fraction);
    void exportFinished(bool isSaved);
    void alertConfirmed();

    const QList<SemesterQuestions> questionArray;
    std::optional<int> selectedRow;
    KWTableView* const tableView;

    // These belong to the running export.
    std::unique_ptr<BookExporter> exporter;
    QPointer<KWProgressAlertView> progressAlertView;
    Animation filling;
    double progress = 0;
    bool offersFile = false;
};
