/*
 * Pictures everything about scores: the home page, the exam list, the transcript with its medals
 * and signing, the X档案 screen and the views that make them up. Most tests walk by clicks from the
 * home page, while some fetch the newest exam from the stored ones and open a screen with it
 * directly. One test repeats the walk for a child whose school hides the ranks, so a change to one
 * of these screens usually shows in two sets of pictures. Alerts are confirmed before the next
 * click, as they lie over the screen.
 */
#include "Tour.h"

#include "account/view/KWChildsViewController.h"
#include "improve/view/KWImproveImportantViewController.h"
#include "improve/view/KWImproveViewController.h"
#include "question/view/KWQuestionListViewController.h"
#include "report/view/KWAnalyticReportViewController.h"
#include "score/view/KWMedalTableView.h"
#include "score/view/KWProgressMedalView.h"
#include "score/view/KWRankOtherViewController.h"
#include "score/view/KWRankTableView.h"
#include "score/view/KWScoreMedalView.h"
#include "score/view/KWScorePublishFlowViewController.h"
#include "score/view/KWScoreQueryDetailCell.h"
#include "score/view/KWScoreQueryDetailViewController.h"
#include "score/view/KWScoreQueryExamCell.h"
#include "score/view/KWScoreQueryTableViewCell.h"
#include "score/view/KWScoreQueryViewController.h"
#include "score/view/KWScoreShareTableView.h"
#include "score/view/KWStudentStatusViewController.h"
#include "support/ManualClock.h"
#include "ui/MKCustomLabel.h"

TEST_F(Tour, ScoresHome)
{
    launchSignedIn();
    picture<KWStudentStatusViewController>();

    // Both faults are in place before `launch` starts the application again, so the new home page
    // meets them. The first serves a single request, which is why another one is set for the score
    // list below; the second stays in force for the banner.
    service.once("/mapi/v1/score/full-score").failWith(KWReplyCode::noData);
    service.always("/v1/config/parent/banner").failWith(500);
    launch();
    picture<KWStudentStatusViewController>("empty");

    service.once("/mapi/v1/score/full-score").answerData(QJsonArray());
    open(new KWScoreQueryViewController);
    picture<KWScoreQueryViewController>("empty");
    gui::click("rightBarButton");
    picture<KWScorePublishFlowViewController>();

    // A fresh start without the score fault, so the guide lies over a home page that has its data
    // again.
    launch();
    top<KWStudentStatusViewController>()->showGuideAction();
    picture<KWStudentStatusViewController>("guide");
}

TEST_F(Tour, ScoresOfTheOtherChild)
{
    launchSignedIn();
    open(new KWChildsViewController);
    gui::clickText("林晓晴");
    settle();
    stack()->popToRootViewController();
    settle();
    // Her school hides the ranks.
    picture<KWStudentStatusViewController>("other-child-ranks-hidden");
    gui::clickText("更多考试动态");
    picture<KWScoreQueryViewController>("other-child");

    // With this key set, the X档案 screen is expected to open without its help alert, and the bar
    // button calls the help up instead. In `ScoresOfAnExam`, where the key is not set, the alert
    // is there on arrival. It has to be set before the screen opens.
    center().accountPerferenceSetting()->userKeyValue["X-First-In"] = true;

    // Goes through the id to get the exam with its analysis. The demo must have stored at least
    // one exam for this child, because both the newest exam and the result are unwrapped
    // unchecked.
    const KWExamModel exam =
        KWScoreRankService::fetchExamAnalyticInfoWithExamId(KWScoreRankService::fetchNewestExam()->examId).value();
    open(new KWScoreQueryDetailViewController(exam));
    picture<KWScoreQueryDetailViewController>("ranks-hidden");
    gui::click("levelLabel");
    picture<KWScoreQueryDetailViewController>("why-ranks-hidden");
    confirmAlert();
    gui::clickText("X档案");
    gui::click(top<KWRankOtherViewController>()->rightBarButton());
    picture<KWRankOtherViewController>("help-ranks-hidden");
    confirmAlert();
    gui::clickText("请输入分数");
    // The score is cut to a whole number before 30 is added, so 512.5 would be typed as 542. This
    // keeps a decimal point out of the keys.
    gui::typeKeys(QString::number(int(*exam.realScore) + 30));
    gui::clickText("确定");
    picture<KWRankOtherViewController>("ranks-hidden");
    gui::clickText("班级穿越");
    picture<KWRankOtherViewController>("classes-ranks-hidden");

    open(new KWAnalyticReportViewController(exam));
    picture<KWAnalyticReportViewController>("ranks-hidden");
    gui::clickText("数学", gui::find("segmentedControl"));
    picture<KWAnalyticReportViewController>("subject-ranks-hidden");
    gui::clickText("查看试题解析");
    picture<KWQuestionListViewController>("ranks-hidden");

    stack()->popToRootViewController();
    selectTab(Routes::Tab::Improve);
    picture<KWImproveViewController>("ranks-hidden");
    gui::clickText("详情");
    picture<KWImproveImportantViewController>("ranks-hidden");

    // From here on the views stand alone, without a screen, but still show the chosen child's
    // hidden ranks.
    pictureView(new KWRankTableView(exam), "ranks-hidden");
    pictureView(new KWMedalTableView, "ranks-hidden");
    auto* shareCard = new KWScoreShareTableView;
    shareCard->configScoreShareWithModel(exam);
    pictureView(shareCard, "ranks-hidden");
}

TEST_F(Tour, ScoresOfAnExam)
{
    // Made before the application starts, since the signing below moves on by time and the test
    // alone is to decide when that passes.
    ManualClock clock;
    launchSignedIn();
    gui::clickText("更多考试动态");
    picture<KWScoreQueryViewController>();
    gui::clickText("查看成绩单");
    picture<KWScoreQueryDetailViewController>();
    // The pointers are used again after the first alert is closed, so the rows must outlive it.
    const auto rows = gui::findAll<KWScoreQueryDetailCell>();
    gui::click(rows[0]->titleImageView);
    picture<KWScoreQueryDetailViewController>("score-medals");
    confirmAlert();
    const auto withBadge = std::ranges::find_if(
        rows, [](const KWScoreQueryDetailCell* row) { return !row->badgeImageView->image().isNull(); });
    // Not every row has a badge. ASSERT ends the test here, before the end of the list could be
    // dereferenced.
    ASSERT_NE(withBadge, rows.end());
    gui::click((*withBadge)->badgeImageView);
    picture<KWScoreQueryDetailViewController>("progress-medals");
    confirmAlert();

    gui::clickText("家长签字");
    picture<KWScoreQueryDetailViewController>("signing");
    // Two seconds pass between the picture of the signing and the click on the thanks, and two
    // more before the signed state is pictured.
    clock.advance(2s);
    // The two leading blanks belong to the text that is looked for.
    gui::clickText("  感谢");
    picture<KWScoreQueryDetailViewController>("thanking");
    clock.advance(2s);
    picture<KWScoreQueryDetailViewController>("signed");
    // Called directly rather than by a click; it brings up an alert over the transcript.
    KWScoreQueryDetailViewController::showWhyHiddenAction();
    picture<KWScoreQueryDetailViewController>("hidden-average");
    confirmAlert();

    gui::clickText("X档案");
    // The help is already up when the screen first opens, so it is pictured and confirmed before
    // the plain screen can be.
    picture<KWRankOtherViewController>("help");
    confirmAlert();
    picture<KWRankOtherViewController>();
    gui::clickText("请输入分数");
    gui::typeKeys(QString::number(int(*KWScoreRankService::fetchNewestExam()->realScore) + 30));
    picture<KWRankOtherViewController>("input");
    gui::clickText("确定");
    picture<KWRankOtherViewController>("simulated");
    gui::clickText("班级穿越");
    picture<KWRankOtherViewController>("classes");
}

TEST_F(Tour, ScoresViewsOfTheirOwn)
{
    launchSignedIn();
    const KWExamModel exam =
        KWScoreRankService::fetchExamAnalyticInfoWithExamId(KWScoreRankService::fetchNewestExam()->examId).value();
    const auto medals = KWScoreRankService::fetchAllMedal();

    pictureView(new KWRankTableView(exam));
    pictureView(new KWMedalTableView);
    // No screen surrounds these medal views, so the test sets their titles itself.
    auto* scoreMedals = new KWScoreMedalView(medals["subjectScoreMedal"]);
    scoreMedals->titleLabel->setText("成绩勋章");
    pictureView(scoreMedals);
    auto* progressMedals = new KWProgressMedalView(medals["subjectProgressMedal"]);
    progressMedals->titleLabel->setText("进步勋章");
    pictureView(progressMedals);
    auto* shareCard = new KWScoreShareTableView;
    shareCard->configScoreShareWithModel(exam);
    pictureView(shareCard);
    pictureView(new KWScoreQueryTableViewCell(exam));
    pictureView(new KWScoreQueryExamCell(exam, KWScoreQueryExamCell::Buttons::AnalyzeAndX), "two-buttons");
    pictureView(KWRankOtherViewController::customLabel(), "class-ranks");
}

TEST_F(Tour, ScoresAsASharedPicture)
{
    launchSignedIn();
    QImage shared;
    // Catches the picture that the share button hands over. It must be connected before the click,
    // and `shared` has to live as long as the handler, which writes to it by reference.
    routes().beginShare.connect([&](KWViewController*, const QString&, const QImage& picture) { shared = picture; });
    open(new KWScoreQueryDetailViewController(KWScoreRankService::fetchNewestExam().value()));
    gui::click("rightBarButton");
    pictureView(imageView(shared, ImageView::ContentMode::FitWidth), "shared-transcript");
}
