/*
 * Runs the improvement tab: it draws a summary of the stored exams, asks the service for the weak
 * knowledge points, and opens the screens that taps lead to. The figures are drawn through
 * getLocalData() alone, which runs when the tab appears, when the account changes and after a
 * successful request. The same method sets examModel, which decides whether the key points can be
 * opened.
 */
#include "improve/view/KWImproveViewController.h"

#include "app/AuthorizationCenter.h"
#include "app/KWNotifications.h"
#include "app/Routes.h"
#include "improve/view/KWImproveImportantViewController.h"
#include "improve/view/KWImproveView.h"
#include "platform/Analytics.h"
#include "platform/Lifetime.h"
#include "platform/NotificationCenter.h"
#include "practice/model/KWPracticeService.h"
#include "practice/model/PracticeGuide.h"
#include "practice/view/KWPracticeListViewController.h"
#include "practice/view/KWTutorListViewController.h"
#include "score/model/KWScoreRankService.h"
#include "ui/KWGuideView.h"
#include "ui/KWToast.h"

KWImproveViewController::KWImproveViewController()
    : KWViewController("提分")
    , improveView(new KWImproveView)
{
    KW_NAME_VIEWS(improveView);
    setAnalyticsPage("PageKWImproveViewController");
    setNavigationBarColor(theme::primary);
    titleLabel->setTextColor(theme::white);
    fill(contentView, improveView);
    connect(improveView, &KWImproveView::improveTableViewDidSelect, this,
            &KWImproveViewController::improveTableViewDidSelect);
    connect(improveView, &KWImproveView::practiceTableViewDidSelectWithIndexPath, this,
            &KWImproveViewController::practiceTableViewDidSelectWithIndexPath);
}

void KWImproveViewController::viewDidLoad()
{
    using namespace KWNotification;
    for (const char* name : {loginFinished, registrationFinished, willEnterForeground, childSwitched,
                             studentBoundAfterSkipping, phoneBound})
        NotificationCenter::observe(name, this, &KWImproveViewController::getRemoteData);
    // Under the login window the tab never disappears, and a refresh that fails would leave the last child's figures.
    connect(&AuthorizationCenter::defaultCenter(), &AuthorizationCenter::userOrStudentChanged, this,
            &KWImproveViewController::getLocalData);
    // Notifications posted before the view loaded had no observer here, so the first request is
    // made without waiting for one.
    getRemoteData();
}

void KWImproveViewController::getLocalData()
{
    const ExamList exams = KWScoreRankService::fetchTotalScoreInfos();
    // last() needs a list that is not empty. The lookup by id can come back empty too, so
    // examModel may have no value although the count passed on is above zero.
    examModel = exams.isEmpty() ? std::nullopt : KWScoreRankService::fetchExamInfoWithExamId(exams.last().examId);
    improveView->renderViewWithDic(ImproveSummary::fetch(examModel, exams.size()));
}

void KWImproveViewController::getRemoteData()
{
    showLoadingView();
    const auto received = [this] {
        hideLoadingView();
        getLocalData();
    };
    // After a failure the figures that nothing stored gives stay blank, instead of saying that there are none.
    const auto failed = [this](const KWNetWorkError& error) {
        // This code counts as an answer: loading ends without a retry or a toast, and the figures
        // already drawn stay.
        if (error.errorCode == KWReplyCode::noData)
            return hideLoadingView();
        failLoadingView(error.localizedDescription(), whileAlive(this, [this] { getRemoteData(); }));
        KWToast::showInfo(error.localizedDescription());
    };
    // The reply can come after this controller is gone, and both callbacks use `this`.
    KWPracticeService::getWeakKnowledgesWithSuccess(whileAlive(this, received), whileAlive(this, failed));
}

void KWImproveViewController::improveTableViewDidSelect()
{
    // Recorded before the check, so a tap without an exam counts too.
    analytics::event("click_improve_key");
    if (examModel)
        push(new KWImproveImportantViewController);
    else
        KWToast::showInfo("您还没有考试哦!");
}

// Without a network the tap is neither recorded nor followed. Any row other than TutoringRow opens
// the practice list, so a third row would need a branch of its own.
void KWImproveViewController::practiceTableViewDidSelectWithIndexPath(int row)
{
    if (!AuthorizationCenter::defaultCenter().hasNetwork()) {
        KWToast::showError("请检查网络");
    } else if (row == KWImproveView::TutoringRow) {
        analytics::event("click_teacher_tutor");
        push(new KWTutorListViewController);
    } else {
        analytics::event("click_personalized_practice");
        push(new KWPracticeListViewController);
    }
}

void KWImproveViewController::showGuideAction()
{
    if (!practiceGuide::isDue())
        return;
    routes().guideView()->showWithGuideViewShowBlock([this](View* mainView) {
        constexpr int width = theme::screenWidth - 5;
        ImageView* guidePicture = imageView("guide_raise_picture");
        KW_NAME_VIEWS(guidePicture);
        onTap(guidePicture, whileAlive(this, [this] { guideViewTapAction(); }));
        // Multiplying first keeps the integer division exact enough: a width of 370 and a picture
        // of 740 by 300 give 150, while 300 / 740 on its own would be 0.
        const int height = width * guidePicture->image().height() / guidePicture->image().width();
        // The bottom margin sets the picture's middle level with the self-practice row. With a
        // mainView 800 high, the row at 500 and a picture 150 high, it is 800 - 500 - 75 = 225, so
        // the picture spans 425 to 575. It must stay last in the column for this to hold.
        pin(mainView,
            column({.spacing = 10, .align = Align::Center},
                   {imageView("guide_raise_character"), withSize(guidePicture, width, height)}),
            {.bottom = mainView->height() - improveView->guideLoacationPoint().y() - height / 2});
    });
}

void KWImproveViewController::guideViewTapAction()
{
    push(new KWPracticeListViewController);
}
