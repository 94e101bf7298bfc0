/*
 * Keeps the home page in step with the account, the child and the exams. Data comes in two ways
 * that both end in updateContentViews: getLocalData shows the newest stored exam at once, while
 * getRemoteData starts a download whose reply goes to examsArrived or downloadFailed.
 * Notifications from the application start one or both of them. The exam on show is remembered in
 * examModel, so that a download that brings nothing new can leave the page alone.
 */
#include "score/view/KWStudentStatusViewController.h"

#include "app/AuthorizationCenter.h"
#include "app/KWNotifications.h"
#include "app/Routes.h"
#include "platform/Analytics.h"
#include "platform/Lifetime.h"
#include "platform/NotificationCenter.h"
#include "score/model/ScoreSheet.h"
#include "score/view/KWScoreQueryViewController.h"
#include "score/view/KWStudentStatusView.h"
#include "ui/KWGuideView.h"
#include "ui/web/KWBannerViewController.h"

KWStudentStatusViewController::KWStudentStatusViewController()
    : statusView(new KWStudentStatusView)
    , studentNameLabel(centeredLabel(theme::white, 18))
{
    KW_NAME_VIEWS(statusView, studentNameLabel);
    setAnalyticsPage("PageKWStudentStatus");
    setNavigationBarColor(theme::primary);
    setIsNavigationBottomLineHidden(true);
    pin(navigationBar, studentNameLabel, {.left = theme::margin, .right = theme::margin});
    fill(contentView, statusView);

    connect(statusView, &KWStudentStatusView::examButtonDidPress, this, [this] {
        analytics::event("click_query_score");
        push(new KWScoreQueryViewController);
    });
    connect(statusView, &KWStudentStatusView::tableViewDidSelectWithIndexPath, this,
            &KWStudentStatusViewController::openRow);
    // The address is read at the tap and not when connecting, so the one that
    // getProductConfigAction has stored in the meantime is used.
    connect(statusView, &KWStudentStatusView::bannerDidPress, this,
            [this] { push(new KWBannerViewController(AuthorizationCenter::defaultCenter().productConfigURL)); });
    observeApplication();
}

void KWStudentStatusViewController::observeApplication()
{
    using Self = KWStudentStatusViewController;
    using namespace KWNotification;
    // These events only start a download; the exam on show stays until the reply comes.
    for (const char* name :
         {autoLoginFinished, registrationFinished, willEnterForeground, studentBoundAfterSkipping, phoneBound})
        NotificationCenter::observe(name, this, &Self::getRemoteData);
    NotificationCenter::observe(loginFinished, this, &Self::didChangeAccount);
    NotificationCenter::observe(childSwitched, this, &Self::didSwitchAccount);
    NotificationCenter::observe(scoresRefreshed, this, &Self::getLocalData);
    NotificationCenter::observe(bannerConfigured, this, &Self::getProductConfigAction);
    // A registration or a restored account must not find the previous child's exam here either.
    connect(&AuthorizationCenter::defaultCenter(), &AuthorizationCenter::userOrStudentChanged, this,
            &Self::getLocalData);
}

void KWStudentStatusViewController::viewDidLoad()
{
    getLocalData();
}

void KWStudentStatusViewController::viewWillAppear()
{
    // The rows are built anew each time the page comes back; the first time, they were just built with it.
    if (std::exchange(hasAppeared, true))
        statusView->reloadTableView();
}

// The stored exam comes first, so that the previous account's figures are gone at once and not
// only when the download ends, which may take long or fail.
void KWStudentStatusViewController::didChangeAccount()
{
    getLocalData();
    getRemoteData();
}

void KWStudentStatusViewController::didSwitchAccount()
{
    // Set before the download starts, because examsArrived uses the flag up.
    isSwitchAccount = true;
    didChangeAccount();
}

void KWStudentStatusViewController::getLocalData()
{
    studentNameLabel->setText(scoreSheet::childName());
    updateContentViews(KWScoreRankService::fetchNewestExam());
}

void KWStudentStatusViewController::getRemoteData()
{
    studentNameLabel->setText(scoreSheet::childName());
    beginLoading();
    // Both callbacks use this controller, and the reply may come much later, so whileAlive ties
    // them to its lifetime.
    KWScoreRankService::getExamInfosSyncWithSuccess(
        whileAlive(this, [this](const ExamList& exams, bool changed) { examsArrived(exams, changed); }),
        whileAlive(this, [this](const KWNetWorkError& error) { downloadFailed(error); }));
}

void KWStudentStatusViewController::examsArrived(const ExamList& exams, bool changed)
{
    endLoading();
    // An empty list is a success without an exam. It returns before isSwitchAccount is cleared, so
    // the redraw that the flag asks for waits for the next list that has an exam.
    if (exams.isEmpty())
        return updateEmptyViews();
    // The last entry counts as the newest exam. If exam 9 is on show and the list ends with 9,
    // unchanged and without a switch of child, nothing is drawn again.
    const bool isShown = examModel && examModel->examId == exams.last().examId;
    // The exchange stands first so that it runs each time: behind "changed" it would be skipped
    // whenever that is true, and the flag would force another redraw later.
    if (std::exchange(isSwitchAccount, false) || changed || !isShown)
        updateContentViews(exams.last());
}

void KWStudentStatusViewController::downloadFailed(const KWNetWorkError& error)
{
    using namespace KWReplyCode;
    if (error.errorCode == noData)
        KWScoreRankService::removeStoredExams();
    // These three replies mean that there is nothing to show rather than that the load went wrong,
    // so the page is emptied and offers no retry. Only noData also deletes the stored exams; the
    // other two leave them in place.
    if (error.errorCode == noData || error.errorCode == noChildBound || error.errorCode == noPhoneBound) {
        endLoading();
        updateEmptyViews();
    } else {
        // Without a stored exam the page then says nothing of one, until a load succeeds.
        failLoadingView(error.localizedDescription(), whileAlive(this, [this] { getRemoteData(); }));
        getLocalData();
    }
}

// The model and the page are set together here, and only here, because examsArrived compares
// against examModel to learn what is on show.
void KWStudentStatusViewController::updateContentViews(std::optional<KWExamModel> exam)
{
    examModel = std::move(exam);
    statusView->renderViewWithModel(examModel);
}

void KWStudentStatusViewController::getProductConfigAction(const Json& configuration)
{
    statusView->footerImageView->load(configuration["banner"].text());
    AuthorizationCenter::defaultCenter().productConfigURL = configuration["eventUrl"].text();
}

void KWStudentStatusViewController::openRow(int row)
{
    if (row == KWStudentStatusView::ReportRow) {
        analytics::event("click_analysis_report");
        routes().openAnalyticReportList(this);
    } else if (row == KWStudentStatusView::StudyGuideRow) {
        analytics::event("click_study_direction");
        routes().openStudyGuide(this);
    }
}

void KWStudentStatusViewController::showGuideAction()
{
    // The guide needs a child with a name. A missing setting counts like one without the key, so
    // the guide is shown in both cases.
    const auto* setting = AuthorizationCenter::defaultCenter().accountPerferenceSetting();
    if (scoreSheet::childName().isEmpty() || (setting && setting->userKeyValue.contains("new_version_2.3_guide")))
        return;
    routes().guideView()->showWithGuideViewShowBlock([](View* mainView) {
        ImageView* guidePicture = imageView("guide_home_picture");
        KW_NAME_VIEWS(guidePicture);
        onTap(guidePicture, [] { routes().selectTab(Routes::Tab::Improve); });
        // The guide picture comes last in the column, so this inset puts its centre 22 above the
        // bottom edge whatever its height: for a picture 100 high it is 22 - 50 = -28.
        pin(mainView,
            column({.spacing = 10, .align = Align::Center}, {imageView("guide_home_character"), guidePicture}),
            {.bottom = 22 - guidePicture->image().height() / 2});
    });
}
