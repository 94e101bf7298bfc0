/*
 * Walks the wrong-question screens as a signed-in user and takes a picture at the stops along the
 * way. The first test is one continuous path through folders, list, detail, export and PDF
 * history, so a step works only from the screen that the step before it left open. The second
 * shows cells and pop-ups on their own, filled from a fetched question, short JSON or plain texts.
 * PDF pages may still be blank when their screen opens, so the walk waits for them.
 */
#include "Tour.h"

#include "ui/ImageView.h"
#include "wrongbook/model/KWWrongQuestionService.h"
#include "wrongbook/view/KWExportFinishViewController.h"
#include "wrongbook/view/KWExportWrongQuestionViewController.h"
#include "wrongbook/view/KWPDFHistoryViewController.h"
#include "wrongbook/view/KWWQCollectionView.h"
#include "wrongbook/view/KWWrongQuestionCell.h"
#include "wrongbook/view/KWWrongQuestionDatePicker.h"
#include "wrongbook/view/KWWrongQuestionDetailSelectionView.h"
#include "wrongbook/view/KWWrongQuestionDetailViewController.h"
#include "wrongbook/view/KWWrongQuestionListViewController.h"
#include "wrongbook/view/KWWrongQuestionPracticeCell.h"
#include "wrongbook/view/KWWrongQuestionSettingCell.h"

namespace {

// Reads the subjects from the local store and not from a reply, so the result depends on what has
// been fetched before the call.
KWWQCollectionView* storedFolders()
{
    auto* grid = new KWWQCollectionView;
    grid->setSubjectsArray(KWWQSubjectsModel::listAllObjects());
    grid->setupContent();
    return grid;
}

bool pagesAreDrawn()
{
    // The check for emptiness matters because none_of is true of an empty list, which would count
    // a screen without page views as drawn.
    const auto pages = gui::findAll<ImageView>("pageView");
    return !pages.isEmpty() && std::ranges::none_of(pages, &Image::isNull, &ImageView::image);
}

void waitForPages()
{
    ASSERT_TRUE(waitUntil(pagesAreDrawn));
}

} // namespace

TEST_F(Tour, WrongQuestionBook)
{
    launchSignedIn();
    // Taken before the subjects are fetched; the same call after the fetch shows the folders that
    // the reply has stored.
    pictureView(storedFolders(), "empty");
    KWWrongQuestionService::getSubjectsListSuccess({}, {});
    settle();
    pictureView(storedFolders());

    // The criteria must match a row, since the result is dereferenced, so this has to come after
    // the fetch above.
    open(new KWWrongQuestionListViewController(*KWWQSubjectsModel::firstWithCriteria("where subject = '数学'")));
    picture<KWWrongQuestionListViewController>();
    gui::clickText("高二上学期期中考试 第22题");
    picture<KWWrongQuestionDetailViewController>();
    goBack();

    gui::click("rightBarButton");
    for (const char* choice : {"仅导错题，不导答案（用于练习）", "导出错题和答案（用于复习）"}) {
        gui::click("checkImageView");
        picture<KWExportWrongQuestionViewController>();
        gui::click("exportButton");
        picture<KWExportWrongQuestionViewController>("menu");
        gui::clickText(choice);
        gui::findText("查看");
        picture<KWExportWrongQuestionViewController>("done");
        gui::clickText("查看");
        // Set once a screen with pages is open, and left set for the pictures that follow.
        wholePageIsDrawn = pagesAreDrawn;
        waitForPages();
        picture<KWExportFinishViewController>();
        goBack();
    }
    gui::click("rightBarButton");
    picture<KWPDFHistoryViewController>();
    gui::click("openButton");
    waitForPages();
    picture<PdfPreviewViewController>();
}

TEST_F(Tour, WrongQuestionPracticeViews)
{
    launchSignedIn();
    KWWrongQuestionService::getQuestionListWithSubjectName("物理", {}, {});
    settle();
    // Takes the first question of the first group, so the fetch above must have stored at least
    // one question.
    const KWWQQuestionModel question = KWWrongQuestionService::fetchQuestionListFromDBWithSubject("物理")[0][0];

    auto* semesterCell = new KWWrongQuestionCell;
    semesterCell->setContentWithExamInfoModel(KWWQExamInfoModel::fromJson(json(R"({"name": "2026-2027学年上学期"})")));
    pictureView(semesterCell);

    auto* practiceCell = new KWWrongQuestionPracticeCell;
    practiceCell->setContentWithModel(question, {});
    pictureView(practiceCell);

    auto* settingCell = new KWWrongQuestionSettingCell;
    settingCell->infoLabel->setText("复习提醒");
    settingCell->detailLabel->setText("每天 19:30");
    pictureView(settingCell);

    auto* choices = new KWWrongQuestionDetailSelectionView;
    choices->setContent(KWWQQuestionModel::fromJson(json(R"({"type": 2, "answer": "BE"})")));
    // Index 1 is the second choice cell, tapped through its recognizer because the view is in no
    // window yet.
    TapRecognizer::of(choices->findChildren<KWSelectionCollectionCell*>()[1])->trigger();
    pictureView(choices);

    auto* picker = new KWWrongQuestionDatePicker;
    picker->datePicker->setTime({19, 30});
    picker->show();
    pictureWindow("KWWrongQuestionDatePicker");
}
