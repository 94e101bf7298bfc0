/*
 * Runs the report screen of one exam. The exam is taken from the store, or requested first if it
 * is not there, and setUpModel then makes one entry per segment. Choosing a segment shows its
 * stored figures at once and requests the statistics, which fill the page when they arrive. The
 * entries keep each report and its waiting flag, so that returning to a segment repeats no request
 * and the loading view follows the segment in sight.
 */
#include "report/view/KWAnalyticReportViewController.h"

#include "app/Routes.h"
#include "platform/Analytics.h"
#include "platform/Lifetime.h"
#include "question/view/KWQuestionListViewController.h"
#include "report/model/KWAnalyticReportDataController.h"
#include "report/view/KWQAAllReportView.h"
#include "report/view/KWQAReportCompetenceView.h"
#include "report/view/KWQASingleReportView.h"
#include "score/model/KWScoreRankService.h"
#include "score/view/KWRankOtherViewController.h"
#include "score/view/ScoreLook.h"
#include "ui/KWToast.h"
#include "ui/MedalAlerts.h"
#include "ui/SegmentedControl.h"

namespace {

// The index of the whole exam, both among the segments and in selectionModelArr; the subjects
// follow directly after it.
constexpr int wholeExam = 0;

void explainMedal(void (*showAlert)())
{
    analytics::event("click_mine_medalwall_faq");
    showAlert();
}

} // namespace

// pageArea is built from the two report views, so it must stay declared after them in the class:
// members are initialised in the order of declaration.
KWAnalyticReportViewController::KWAnalyticReportViewController(const KWExamModel& exam, int parentIndex)
    : KWViewController("分析报告")
    , examModel(exam)
    , parentIndex(parentIndex)
    , segmentedControl(new SegmentedControl({.indicatorHeight = 2, .titleInset = 19, .margin = 9}))
    , allReportView(new KWQAAllReportView)
    , singleReportView(new KWQASingleReportView)
    , pageArea(box(overlay({allReportView, singleReportView})))
{
    KW_NAME_VIEWS(segmentedControl, allReportView, singleReportView, pageArea);
    setAnalyticsPage("PageKWAnalyticReport");
    segmentedControl->setBackgroundColor(theme::panel);
    segmentedControl->setBottomLineWithColor(theme::border);
    // Neither page shows until a segment is chosen, so an exam that is not stored leaves both
    // hidden.
    allReportView->hide();
    singleReportView->hide();
    column(contentView, {segmentedControl, flex(pageArea)});

    connect(segmentedControl, &SegmentedControl::indexChanged, this,
            &KWAnalyticReportViewController::segementedControlClickWithIndex);
    connectSingleReportView();
    // A segment's flag is otherwise lowered by its reply. Without this, a request that is given up
    // would leave its segment waiting.
    whenAbandoned(this, [this] {
        for (KWReportSelectionModel& segment : selectionModelArr)
            segment.isWaiting = false;
    });
}

KWAnalyticReportViewController::KWAnalyticReportViewController(ForJump)
    : KWAnalyticReportViewController(KWScoreRankService::fetchNewestExam().value_or(KWExamModel()))
{
}

// The id is copied first because showStoredExam replaces examModel with a default one when the
// exam is not stored, and loadExam still needs the id.
void KWAnalyticReportViewController::viewDidLoad()
{
    // An exam that is not stored is asked for, so that the screen says it has no report only once the service has.
    if (const QString examId = examModel.examId; !showStoredExam(examId))
        loadExam(examId);
}

void KWAnalyticReportViewController::loadExam(const QString& examId)
{
    const auto loaded = [this, examId] {
        endLoading();
        showStoredExam(examId);
    };
    // The exams may have been stored, and only their signatures not.
    const auto failed = [this, examId, loaded](const KWNetWorkError& error) {
        // Any stored exam is enough to go on, so the failure view appears only when the store is
        // empty. If this exam is still not among those stored, showStoredExam says that there is
        // no data.
        if (error.errorCode == KWReplyCode::noData || !KWScoreRankService::fetchAllExamInfo().isEmpty())
            return loaded();
        failLoadingView(error.localizedDescription(), whileAlive(this, [this, examId] { loadExam(examId); }));
    };
    beginLoading();
    KWScoreRankService::getExamInfosAsyncWithSuccess(whileAlive(this, loaded), whileAlive(this, failed));
}

bool KWAnalyticReportViewController::showStoredExam(const QString& examId)
{
    // A jump made while no exam was stored opens the newest that the load has brought.
    const QString shownId =
        examId.isEmpty() ? KWScoreRankService::fetchNewestExam().value_or(KWExamModel()).examId : examId;
    const auto stored = KWScoreRankService::fetchExamInfoWithExamId(shownId);
    examModel = stored.value_or(KWExamModel());
    // Also done for an exam that is not stored, so that the whole exam's entry exists and
    // selection() has something to refer to.
    setUpModel();
    if (!stored) {
        showNodataWith("暂无数据");
        return false;
    }

    hideNodata();
    scoreLook::setBarIcon(rightBarButton(), "share");
    // An index beyond the exam's subjects falls back on the whole exam: with three subjects there
    // are segments 0 to 3, and a parentIndex of 4 opens 0.
    const int first = parentIndex > 0 && parentIndex < selectionModelArr.size() ? parentIndex : wholeExam;
    // The control must be set before the handler runs, since updateLoadingView finds the current
    // entry through the control's index.
    segmentedControl->setSelectedIndex(first);
    segementedControlClickWithIndex(first);
    return true;
}

// Titles and entries are added in step, so one index serves both. Rebuilding the entries drops the
// reports and waiting flags they held, and each segment then asks again when it is shown.
void KWAnalyticReportViewController::setUpModel()
{
    QStringList titles{"全科目"};
    selectionModelArr = {{.subjectName = "全科"}};
    for (const KWSubjectScoreModel& score : std::as_const(examModel.subjectScoreModels)) {
        titles << score.subject;
        selectionModelArr.append({.paperId = score.paperId, .subjectName = score.subject});
    }
    segmentedControl->setTitles(titles);
}

void KWAnalyticReportViewController::connectSingleReportView()
{
    using Page = KWQASingleReportView;
    connect(singleReportView, &Page::titleMedalImageViewDidPress, this,
            [] { explainMedal(KWUtility::showTitleMedalExplainAlert); });
    connect(singleReportView, &Page::badgeMedalImageViewDidPress, this,
            [] { explainMedal(KWUtility::showBadgeMedalExplainAlert); });
    connect(singleReportView, &Page::leftButtonDidPress, this, [this] { turnCompetencePage(-1); });
    connect(singleReportView, &Page::rightButtonDidPress, this, [this] { turnCompetencePage(1); });
    connect(singleReportView, &Page::analyticButtonDidPress, this, [this] { analyticButtonDidPress(); });
    connect(singleReportView, &Page::XButtonDidPress, this, [this] { XButtonDidPress(); });
}

// The reference points into selectionModelArr and must not be kept across setUpModel, which
// replaces the list.
KWReportSelectionModel& KWAnalyticReportViewController::selection()
{
    return selectionModelArr[segmentedControl->selectedIndex()];
}

void KWAnalyticReportViewController::segementedControlClickWithIndex(int index)
{
    analytics::event(index == wholeExam ? "click_analysis_report_general" : "click_analysis_report_single");
    // The page is made visible and the old message removed before the report is looked up, because
    // showAllReport may reverse both when it finds none.
    allReportView->setVisible(index == wholeExam);
    singleReportView->setVisible(index != wholeExam);
    hideNodata();
    if (index == wholeExam)
        showAllReport();
    else
        showSingleReport(index);
    // The segment just left and the one now shown can differ in whether a request is out, so the
    // loading view is set anew.
    updateLoadingView();
}

void KWAnalyticReportViewController::showAllReport()
{
    // This page has one report only, so it still shows what it was given before.
    auto& report = selectionModelArr[wholeExam].allReport;
    if (report)
        return;
    report =
        KWAnalyticReportDataController::updateViewModel(KWQAAllReportViewModel::viewModelWithExamId(examModel.examId));
    // The entry stays empty in this case, so choosing the segment again makes another attempt.
    if (!report) {
        allReportView->hide();
        return showNodataWith("暂无数据");
    }
    allReportView->renderViewWithViewModel(*report);
    updateAllReportViewModel();
}

void KWAnalyticReportViewController::showSingleReport(int index)
{
    KWReportSelectionModel& subject = selectionModelArr[index];
    // The statistics are requested only when the entry is first filled; later visits draw the
    // report kept in it.
    if (!subject.singleReport) {
        subject.singleReport = KWAnalyticReportDataController::updateViewModel(
            KWQASingleReportViewModel::viewModelWithPaperId(subject.paperId, subject.subjectName), examModel.examId);
        updateSingleReportViewModel(index);
    }
    setUpLeftShiftAndRightShiftGuideWithSelectionModel(subject);
    // One view serves all the subjects, so it is drawn again at every switch, even for a report
    // kept from before.
    singleReportView->renderWithViewModel(*subject.singleReport);
    // Also while the statistics are on their way: that clears those of the subject shown before.
    singleReportView->updateWithViewModel(*subject.singleReport);
}

void KWAnalyticReportViewController::updateAllReportViewModel()
{
    const auto received = [this](const KWQAAllReportViewModel& report) {
        selectionModelArr[wholeExam].allReport = report;
        allReportView->updateWithViewModel(report);
        setWaiting(wholeExam, false);
    };
    // The flag goes up before the request. In the other order, a reply delivered at once would
    // lower it first and the segment would then wait for good.
    setWaiting(wholeExam, true);
    KWAnalyticReportDataController::addModelToAllViewModel(*selectionModelArr[wholeExam].allReport,
                                                           whileAlive(this, received));
}

void KWAnalyticReportViewController::updateSingleReportViewModel(int index)
{
    const auto received = [this, index](const KWQASingleReportViewModel& report) {
        selectionModelArr[index].singleReport = report;
        // A reply for a subject no longer in sight is only stored. If the parent moves from
        // segment 2 to 3 before the reply for 2 comes, the page of 3 stays untouched, and
        // showSingleReport draws the statistics of 2 on return.
        if (index == segmentedControl->selectedIndex())
            singleReportView->updateWithViewModel(report);
        setWaiting(index, false);
    };
    setWaiting(index, true);
    KWAnalyticReportDataController::addModelToSingleViewModel(*selectionModelArr[index].singleReport,
                                                              whileAlive(this, received));
}

// The index may be that of a segment out of sight. The loading view is still set by the selected
// one, so a reply for another subject does not hide it.
void KWAnalyticReportViewController::setWaiting(int index, bool isWaiting)
{
    selectionModelArr[index].isWaiting = isWaiting;
    updateLoadingView();
}

void KWAnalyticReportViewController::updateLoadingView()
{
    if (selection().isWaiting)
        KWToast::showMessage({}, pageArea);
    else
        KWToast::hideHUDForView(pageArea);
}

// Works out where the chart's pages start. If a page held 5 exams, 12 exams would give a lastStart
// of 7 and the starts 0, 5 and 7, while 3 exams would give 0 alone.
void KWAnalyticReportViewController::setUpLeftShiftAndRightShiftGuideWithSelectionModel(
    const KWReportSelectionModel& subject)
{
    constexpr int pageLength = KWQAReportCompetenceView::pageLength;
    const int lastStart = std::max(0, int(subject.singleReport->subjectHistoryTime.size()) - pageLength);
    // This is an index into dotXArray, not an exam. It goes back to the first page, that of the
    // oldest exams, whenever a subject is shown.
    currentDotX = 0;
    dotXArray.clear();
    for (int start = 0; start < lastStart; start += pageLength)
        dotXArray << start;
    // The last page is a full one, even where it then overlaps the one before.
    dotXArray << lastStart;
}

void KWAnalyticReportViewController::turnCompetencePage(int step)
{
    const int lastPage = int(dotXArray.size()) - 1;
    // Needs the starts of a shown subject. There is then at least one, so lastPage is not negative
    // and the clamp has a valid range.
    currentDotX = std::clamp(currentDotX + step, 0, lastPage);
    KWQAReportCompetenceView* competenceView = singleReportView->competenceView;
    competenceView->lineChartView->moveViewToX(dotXArray[currentDotX]);
    competenceView->leftButton->setEnabled(currentDotX > 0);
    competenceView->rightButton->setEnabled(currentDotX < lastPage);
}

void KWAnalyticReportViewController::analyticButtonDidPress()
{
    analytics::event("click_analysis_report_single_aquestion");
    // The button belongs to the subject page, so the selection here is a subject and has a paper.
    push(new KWQuestionListViewController(selection().subjectName, examModel.examId, examModel.type, examModel.time,
                                          selection().paperId));
}

void KWAnalyticReportViewController::XButtonDidPress()
{
    analytics::event("click_analysis_report_xarchives");
    // Takes the whole exam, whichever subject is open.
    push(new KWRankOtherViewController(examModel));
}

void KWAnalyticReportViewController::rightBarButtonPressed()
{
    const bool isWholeExam = segmentedControl->selectedIndex() == wholeExam;
    analytics::event(isWholeExam ? "click_analysis_report_general_share" : "click_analysis_report_single_share");
    const QImage page =
        KWUtility::captureScrollView(isWholeExam ? allReportView->scrollView : singleReportView->scrollView);
    // Without a picture nothing is shared, though the press has already been counted.
    if (page.isNull())
        return;

    const QString text = isWholeExam ? "我是学霸还是学酥，哪科成绩优异，哪科需要提升，就在Quillmark全科分析报告。"
                                     : "考试得失分详解，是容易疏忽大意还是基础不牢固，就在Quillmark单科分析报告。";
    // Only the subject page has a stripe of buttons to cut out of the picture. Its place is worked
    // out from the captured page, so the capture comes first.
    const auto leftOut = isWholeExam ? QList<KWSection>() : QList{KWQASingleReportView::buttonStripe(page)};
    routes().beginShare(this, text,
                        KWUtility::composeWithHeader("score_pic_header", page, "score_pic_footer", leftOut));
}
