/*
 * Builds a teacher strip and three cards in one scroll view and fills them from `infoViewModel`,
 * the screen's own copy of the run. The constructor sets only placeholder texts; viewDidLoad()
 * then chooses the title, shows or hides the strip and passes the run to each card.
 * setupTestData() swaps the model without redrawing anything, which is why it has to come before
 * viewDidLoad().
 */
#include "practice/view/KWPracticeInfoViewController.h"

#include "app/KWUtility.h"
#include "platform/Format.h"
#include "practice/model/MadeUpRuns.h"
#include "practice/view/KWDifficultDegreeView.h"
#include "practice/view/KWKnowledgePointInfoView.h"
#include "practice/view/KWPracticeOutlineView.h"
#include "ui/RemoteImageView.h"
#include "ui/ScrollView.h"

KWPracticeInfoViewController::KWPracticeInfoViewController(const KWPracticeViewModel& run)
    : infoViewModel(run)
    , teacherInfoView(new View(theme::white))
    , teacherIcon(roundAvatar(36))
    , teacherNameLabel(label(theme::title, 15, "老师"))
    , subjectNameLabel(label(theme::title, 15, "高数"))
    , outlineView(new KWPracticeOutlineView)
    , knowledgePointInfoView(new KWKnowledgePointInfoView)
    , difficultDegreeView(new KWDifficultDegreeView)
{
    teacherInfoView->setBottomLineWithColor(theme::separator);
    teacherIcon->setImage("default_avatar");
    row(teacherInfoView, {.margins = {theme::margin, 0, theme::margin, 0}},
        {teacherIcon, gap(14), teacherNameLabel, gap(10), subjectNameLabel});
    ScrollView* contentScorllView = scrolling(
        column({withHeight(teacherInfoView, 77), column({.margins = {0, 9, 0, 9}, .spacing = 9},
                                                        {outlineView, knowledgePointInfoView, difficultDegreeView})}));
    KW_NAME_VIEWS(contentScorllView, teacherInfoView, teacherIcon, teacherNameLabel, subjectNameLabel, outlineView,
                  knowledgePointInfoView, difficultDegreeView);
    fill(contentView, contentScorllView);
}

void KWPracticeInfoViewController::setupTestData()
{
    // The type is read from the old run before the assignment replaces it, so a tutoring preview
    // stays a tutoring preview.
    infoViewModel = madeUpRun::forPreview(infoViewModel.praticeType());
}

void KWPracticeInfoViewController::viewDidLoad()
{
    const bool isTutoring = infoViewModel.praticeType() == PracticeType::Tutoring;
    setTitle(isTutoring ? "老师辅导-练习预览" : format::fill("自主练习预览-%@", infoViewModel.subjectName()));
    // For self-practice the strip is hidden with its placeholders still in it, and the tutor model
    // is not read.
    teacherInfoView->setVisible(isTutoring);
    if (isTutoring)
        renderTeacher(infoViewModel.tutorModel());
    outlineView->renderWithViewModel(infoViewModel);
    knowledgePointInfoView->renderWithViewModel(infoViewModel);
    difficultDegreeView->renderWithViewModel(infoViewModel);
}

void KWPracticeInfoViewController::renderTeacher(const KWTutorModel& tutoring)
{
    // An empty avatar address is not passed to load(); the picture is chosen by the subject
    // instead.
    if (tutoring.teacherAvatar.isEmpty())
        teacherIcon->setImage(KWUtility::getSubjectImageNameWithSubjectName(tutoring.subject));
    else
        teacherIcon->load(tutoring.teacherAvatar, "default_avatar");
    teacherNameLabel->setText(tutoring.teacherName);
    subjectNameLabel->setText(tutoring.subject);
}
