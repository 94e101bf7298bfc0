/*
 * Shows two pages under a segmented control, one with wrong-question folders and one with analysed
 * exams. Stored data is drawn first, then both lists are requested, and each reply, good or bad,
 * leads back to getLocalData, which redraws from the store. Taps on the control and swipes of the
 * pager keep each other in step. A reply that reports a missing binding opens the matching screen,
 * and the notification that binding has finished starts both requests again.
 */
#include "report/view/KWStudyGuideViewController.h"

#include "account/view/KWMineBindingTelephoneNumberViewController.h"
#include "account/view/KWMineRegisterBindingStudentViewController.h"
#include "app/AuthorizationCenter.h"
#include "app/KWNotifications.h"
#include "platform/Analytics.h"
#include "platform/Lifetime.h"
#include "platform/NotificationCenter.h"
#include "question/model/KWQuestionAnalysisService.h"
#include "report/view/KWQAExamTableView.h"
#include "ui/KWToast.h"
#include "ui/Loading.h"
#include "ui/Pager.h"
#include "ui/SegmentedControl.h"
#include "wrongbook/model/KWWrongQuestionService.h"
#include "wrongbook/view/KWPDFHistoryViewController.h"
#include "wrongbook/view/KWWQCollectionView.h"

namespace {

// The index of the page in both the segment titles and the pager, so the two lists in the
// constructor must keep the same order.
constexpr int wrongQuestionPage = 0;

} // namespace

KWStudyGuideViewController::KWStudyGuideViewController()
    : segControl(new SegmentedControl(SegmentedControl::navigationBarStyle, {"错题本", "试题解析"}))
    , wqCollectionView(new KWWQCollectionView)
    , qaExamTableView(new KWQAExamTableView)
    , scrollView(new Pager({wqCollectionView, qaExamTableView}))
{
    KW_NAME_VIEWS(segControl, wqCollectionView, qaExamTableView, scrollView);
    pin(navigationBar, withSize(segControl, 150, 30));
    rightBarButton()->setImage("record_icon_default");
    fill(contentView, scrollView);

    connect(segControl, &SegmentedControl::indexChanged, this, &KWStudyGuideViewController::segmentTapped);
    connect(scrollView, &Pager::pageSwiped, this, &KWStudyGuideViewController::followPage);
}

void KWStudyGuideViewController::viewDidLoad()
{
    // The stored lists go first, so that there is something to see while the requests run.
    getLocalData();
    getRemoteData();
}

void KWStudyGuideViewController::viewWillAppear()
{
    // Folders are read again on each appearance, because they may have changed while another
    // screen was on top. No request is sent for this.
    showStoredFolders();
}

void KWStudyGuideViewController::rightBarButtonPressed()
{
    analytics::event("click_study_direction_errors_collection_single_export_history");
    push(new KWPDFHistoryViewController);
}

void KWStudyGuideViewController::segmentTapped(int page)
{
    // A tap moves the pager, whereas followPage handles a swipe and moves the control. Both set
    // the export button's visibility, since it belongs to the wrong-question page alone.
    scrollView->scrollToPage(page);
    rightBarButton()->setVisible(page == wrongQuestionPage);
    analytics::event(page == wrongQuestionPage ? "click_study_direction_errors_collection"
                                               : "click_study_direction_analysis_questions");
}

void KWStudyGuideViewController::followPage(int page)
{
    rightBarButton()->setVisible(page == wrongQuestionPage);
    segControl->setSelectedIndex(page, true);
}

void KWStudyGuideViewController::showStoredFolders()
{
    wqCollectionView->setSubjectsArray(KWWQSubjectsModel::listAllObjects());
    wqCollectionView->setupContent();
}

void KWStudyGuideViewController::getLocalData()
{
    const QList<KWQAExamInfoModel> exams = KWQuestionAnalysisService::fetchExamInfosFromDB();
    // An empty store counts as missing data only when there is no network. With a network the
    // lists may still come, so the page stays as it is.
    if (exams.isEmpty() && !AuthorizationCenter::defaultCenter().hasNetwork())
        showNodataWithNoWifi();
    else
        hideNodata();
    qaExamTableView->setExams(exams);
    showStoredFolders();
}

void KWStudyGuideViewController::getRemoteData()
{
    // Each round of requests may offer a binding screen once, so the mark is cleared before they
    // start.
    hasOfferedBinding = false;
    // Each page awaits its own list, and says that it has none only once that has come.
    // A page whose list failed says why, and tries both lists again.
    const auto redraw = [this](QWidget* page) {
        // The reply comes later, perhaps after this controller is gone, hence whileAlive around
        // the callbacks. They receive no list on success and read the store instead.
        return whileAlive(this, [this, page] {
            loading::end(page);
            getLocalData();
        });
    };
    const auto redrawFailed = [this](QWidget* page) {
        return whileAlive(this, [this, page](const KWNetWorkError& error) {
            // The retry runs getRemoteData, which starts the loading display on both pages again.
            // The stored lists are still drawn after a failure.
            loading::fail(page, error.localizedDescription(), whileAlive(this, [this] { getRemoteData(); }));
            getLocalData();
        });
    };
    const auto redrawExams = redraw(qaExamTableView);
    const auto redrawFolders = redraw(wqCollectionView);
    const auto examsFailed = redrawFailed(qaExamTableView);
    const auto foldersFailed = redrawFailed(wqCollectionView);
    const auto bind = whileAlive(this, [this](const KWNetWorkError& error) { offerBinding(error); });

    loading::begin(qaExamTableView);
    loading::begin(wqCollectionView);
    // The lambdas capture by copy because the local callbacks no longer exist when the reply
    // arrives. The failure is shown on the page before bind may push another screen over it.
    KWQuestionAnalysisService::getAnalysisListSuccess(redrawExams, [=](const KWNetWorkError& error) {
        examsFailed(error);
        bind(error);
    });
    KWWrongQuestionService::getSubjectsListSuccess(redrawFolders, [=](const KWNetWorkError& error) {
        foldersFailed(error);
        KWToast::showInfo(error.localizedDescription());
        bind(error);
    });
}

void KWStudyGuideViewController::offerBinding(const KWNetWorkError& error)
{
    const bool lacksChild = error.errorCode == KWReplyCode::noChildBound;
    const bool lacksPhone = error.errorCode == KWReplyCode::noPhoneBound;
    // The exchange runs only for a missing binding, because || stops earlier for other errors,
    // which therefore do not use up the offer. If both requests fail with noChildBound, the first
    // finds false and goes on, and the second finds true and returns.
    if (!(lacksChild || lacksPhone) || std::exchange(hasOfferedBinding, true))
        return;

    // Observed once and kept across rounds. A further observer for each offer would make one
    // notification start getRemoteData several times.
    if (!bindingObservation) {
        bindingObservation = NotificationCenter::observe(KWNotification::scoreBindingFinished, this,
                                                         &KWStudyGuideViewController::getRemoteData);
    }
    // The child is asked for first, and a missing phone number is dealt with in the other branch.
    if (lacksChild)
        push(new KWMineRegisterBindingStudentViewController);
    else
        push(new KWMineBindingTelephoneNumberViewController);
}
