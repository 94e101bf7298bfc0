/*
 * Runs a screen of two pages, a score simulation and the ranks in other classes, both about the
 * exam in `model`. On loading it shows the stored ranks at once and then fetches: first the exams,
 * if none was stored for a jump, then the class ranks of the chosen exam. Fetched ranks reach the
 * table by way of storage, through `getLocalData`. A simulation is a separate request, started
 * from a typed score, whose result goes straight to its table. Callbacks are wrapped in
 * `whileAlive`, since a reply can come after the screen has gone.
 */
#include "score/view/KWRankOtherViewController.h"

#include "app/AuthorizationCenter.h"
#include "platform/Analytics.h"
#include "platform/Lifetime.h"
#include "score/model/KWSchoolConfigModel.h"
#include "score/model/KWScoreRankService.h"
#include "score/view/KWClassRankTableView.h"
#include "score/view/KWSimulationTableView.h"
#include "score/view/ScoreLook.h"
#include "ui/KWEditableAlertView.h"
#include "ui/KWToast.h"
#include "ui/KWYellowButton.h"
#include "ui/MKCustomLabel.h"
#include "ui/Pager.h"
#include "ui/SegmentedControl.h"

namespace {

constexpr auto firstVisitKey = "X-First-In";
// The first score that is refused: 9999 still passes, 10000 does not.
constexpr int scoreLimit = 10000;
constexpr int simulateByScore = 1;

bool isPositiveInteger(const QString& text)
{
    // An empty text passes the digit test but fails the second one, as 0 is not below 0. "000"
    // fails as well, while "007" passes with two zeros in three characters. The length is not
    // limited here, so `confirmedWithInputText` must cope with numbers that are too long.
    return std::ranges::all_of(text, [](QChar digit) { return digit >= '0' && digit <= '9'; }) &&
           text.count('0') < text.size();
}

} // namespace

KWRankOtherViewController::KWRankOtherViewController()
    : scrollView(new Pager)
    , classRankTableView(new KWClassRankTableView)
    , simulationTableView(new KWSimulationTableView)
    , segmentedControl(new SegmentedControl(SegmentedControl::navigationBarStyle, {"模拟成绩", "班级穿越"}))
{
    KW_NAME_VIEWS(scrollView, classRankTableView, simulationTableView, segmentedControl);
    scoreLook::setBarIcon(rightBarButton(), "help");
    pin(navigationBar, withSize(segmentedControl, 170, 30));
    scrollView->setPages({box(column({flex(simulationTableView), makeBottomView()})), classRankTableView});
    fill(contentView, scrollView);

    connect(segmentedControl, &SegmentedControl::indexChanged, this, &KWRankOtherViewController::realoadViewWithIndex);
    // A swipe only selects the segment. Scrolling and the bar button are left to
    // `realoadViewWithIndex`, which listens to the segmented control.
    connect(scrollView, &Pager::pageSwiped, this, [this](int page) { segmentedControl->setSelectedIndex(page, true); });
    connect(simulationTableView, &KWSimulationTableView::simulationLabelDidPress, this,
            &KWRankOtherViewController::simulateButtonPressed);
}

KWRankOtherViewController::KWRankOtherViewController(const KWExamModel& exam)
    : KWRankOtherViewController()
{
    setModel(exam);
}

KWRankOtherViewController::KWRankOtherViewController(ForJump)
    : KWRankOtherViewController()
{
    const auto newest = KWScoreRankService::fetchNewestExam();
    // With no stored exam, `model` stays without a total and `getRemoteData` has to download the
    // exams before it can ask for ranks.
    shouldGetNewScore = !newest;
    if (newest)
        setModel(*newest);
}

MKCustomLabel* KWRankOtherViewController::customLabel()
{
    auto* caption = new MKCustomLabel({theme::margin, 0, 0, 0}, theme::hint, 14, "这次考试成绩在其他班级能排多少名？");
    caption->setBackgroundColor(theme::white);
    caption->setFixedHeight(35);
    return caption;
}

View* KWRankOtherViewController::makeBottomView()
{
    auto* simulateButton = new KWYellowButton(" 输入分数，模拟成绩");
    simulateButton->setTitleFont(theme::font(15));
    simulateButton->setImage("input_icon_default");
    simulateButton->setCornerRadius(3);
    onTap(simulateButton, [this] { simulateButtonPressed(); });
    View* bottomView = box(padded(withHeight(simulateButton, 40), {14, 14, 14, 14}), theme::white);
    bottomView->setTopLineWithColor(theme::border);
    KW_NAME_VIEWS(simulateButton, bottomView);
    return bottomView;
}

// Keeps the screen's own exam and that of the simulation table the same. The class ranks do not
// follow by themselves; they need `getLocalData`.
void KWRankOtherViewController::setModel(const KWExamModel& exam)
{
    model = exam;
    simulationTableView->setModel(exam);
}

void KWRankOtherViewController::viewDidLoad()
{
    // The stored ranks come first so that the table need not wait for the network.
    getLocalData();
    getRemoteData();
}

void KWRankOtherViewController::viewDidAppear()
{
    auto* setting = AuthorizationCenter::defaultCenter().accountPerferenceSetting();
    // Without a settings object there is nowhere to remember the visit, so the help does not open
    // by itself.
    if (!setting || setting->userKeyValue.contains(firstVisitKey))
        return;
    // The mark is set before the help opens, so a later appearance with the same settings does not
    // open it again.
    setting->userKeyValue.insert(firstVisitKey, true);
    rightBarButtonPressed();
}

namespace {

/// What each page does, where the school shows a rank that it counts and where it hides them all.
QString helpText(const KWSchoolConfigModel& school)
{
    // One visible rank, of the class or of the grade, is enough for the simulation to be described
    // as giving ranks. The class page depends on the class rank alone.
    const bool simulatesRanks = school.isShowClassRank || school.isShowGradeRank;
    return QString("X档案有模拟成绩和班级穿越两个功能，可以通过顶部导航切换\n\n") +
           (simulatesRanks
                ? "模拟成绩：输入想要孩子考到的分数，就知道理想成绩的排名了"
                : "模拟成绩：输入想要孩子考到的分数，就知道它与这次成绩相差多少分，排名已根据学校的要求隐藏") +
           "\n\n" +
           (school.isShowClassRank ? "班级穿越：你的孩子穿越到其他班级后的名次"
                                   : "班级穿越：列出年级中的各个班级，排名已根据学校的要求隐藏");
}

} // namespace

void KWRankOtherViewController::rightBarButtonPressed()
{
    analytics::event("click_xarchives_faq");
    KWAlertView* help = showAlert(
        {.title = "X档案使用提示", .text = helpText(KWSchoolConfigModel::current()), .confirmTitle = "我知道了"});
    // `showAlert` returns the alert, which allows its text to be aligned to the left afterwards.
    help->contentLabel->setAlignment(Qt::AlignLeft);
}

void KWRankOtherViewController::realoadViewWithIndex(int index)
{
    rightBarButton()->setHidden(index == 0);
    scrollView->scrollToPage(index);
}

void KWRankOtherViewController::getLocalData()
{
    // Reads storage only, for the exam in `model`, and so serves both the first display and the
    // refresh after a download.
    classRankTableView->showRanks(KWScoreRankService::fetchRankOtherClassWithExamId(model.examId),
                                  model.currentClassName, KWSchoolConfigModel::current());
}

void KWRankOtherViewController::getRemoteData()
{
    showLoadingView();
    // An exam that was given or found in storage skips the download and goes straight to its class
    // ranks.
    if (!shouldGetNewScore)
        return getRankOther();
    const auto downloaded = [this](const ExamList& exams, bool) {
        // The last exam of the reply is taken as the current one. An empty reply leaves `model` as
        // it was, and `getRankOther` then ends the loading because there is no total.
        if (!exams.isEmpty())
            setModel(exams.last());
        getRankOther();
    };
    KWScoreRankService::getExamInfosSyncWithSuccess(whileAlive(this, downloaded), loadFailed());
}

void KWRankOtherViewController::getRankOther()
{
    // The request needs the total, and the optional is dereferenced below, so an exam without one
    // stops here with the loading view taken down.
    if (!model.realScore)
        return hideLoadingView();
    // The callback receives no ranks; they are read back from storage.
    const auto stored = [this] {
        getLocalData();
        hideLoadingView();
    };
    KWScoreRankService::getRankOtherClassWithExamId(model.examId, *model.realScore, whileAlive(this, stored),
                                                    loadFailed());
}

// Serves both requests of the load. The retry starts again at `getRemoteData`, so when the exams
// had to be downloaded they are requested again, even if only the class ranks failed.
KWFailure KWRankOtherViewController::loadFailed()
{
    return whileAlive(this, [this](const KWNetWorkError& error) {
        failLoadingView(error.localizedDescription(), whileAlive(this, [this] { getRemoteData(); }));
    });
}

void KWRankOtherViewController::simulateButtonPressed()
{
    auto* simulationAlertView = new KWEditableAlertView("输入我想要孩子考到的分数", "关闭", "确定");
    // The alert checks its text with this function, which leaves only the upper limit to
    // `confirmedWithInputText`.
    simulationAlertView->shouldConfirmWithInputText = isPositiveInteger;
    connect(simulationAlertView, &KWEditableAlertView::confirmedWithInputText, this,
            &KWRankOtherViewController::confirmedWithInputText);
    simulationAlertView->show();
}

void KWRankOtherViewController::confirmedWithInputText(const QString& text)
{
    bool fits = false;
    const qint64 value = text.toLongLong(&fits);
    // A number too long for 64 bits clears `fits` and gets the same message as one that is merely
    // over the limit.
    if (!fits || value >= scoreLimit)
        return KWToast::showInfo("输入的分数太大了");
    showLoadingView();
    const auto simulated = [this](const KWScoreSimulation& simulation) {
        simulationTableView->setSimulation(simulation);
        hideLoadingView();
    };
    // A failure only takes down the loading view, and the table keeps the simulation it already
    // had.
    KWScoreRankService::getScoreSimulationWithExamId(model.examId, "", value, simulateByScore, model.currentClassName,
                                                     whileAlive(this, simulated),
                                                     whileAlive(this, [this] { hideLoadingView(); }));
}
