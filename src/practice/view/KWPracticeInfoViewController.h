#pragma once

#include "practice/model/KWPracticeViewModel.h"
#include "ui/KWViewController.h"

class KWDifficultDegreeView;
class KWKnowledgePointInfoView;
class KWPracticeOutlineView;
class RemoteImageView;

/// The preview of a run that the child has yet to do: its teacher, outline, knowledge points and difficulties.
class KWPracticeInfoViewController : public KWViewController {
    Q_OBJECT
public:
    /// The run has its record, its problems and its lost points.
    explicit KWPracticeInfoViewController(const KWPracticeViewModel& run);

    /// Puts a made-up run of the same type in its place. Call it before the screen is shown.
    void setupTestData();

protected:
    void viewDidLoad() override;

private:
    void renderTeacher(const KWTutorModel& tutoring);

    KWPracticeViewModel infoViewModel;
    View* const teacherInfoView;
    RemoteImageView* const teacherIcon;
    Label* const teacherNameLabel;
    Label* const subjectNameLabel;
    KWPracticeOutlineView* const outlineView;
    KWKnowledgePointInfoView* const knowledgePointInfoView;
    KWDifficultDegreeView* const difficultDegreeView;
};
