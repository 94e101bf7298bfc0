/*
 * Holds the callbacks that carry a run from a tapped row to the preview or the report. A subclass
 * starts the first request and passes one of these as its success handler; the handler completes a
 * copy of the run, takes the loading view down and pushes the next screen. The preview needs one
 * more request, for the lost points, while the report has all it needs once the analyses arrive.
 */
#include "practice/view/KWRunListViewController.h"

#include "platform/Lifetime.h"
#include "practice/model/KWPracticeService.h"
#include "practice/view/KWPracticeInfoViewController.h"
#include "practice/view/KWPracticeReportViewController.h"
#include "practice/view/KWRunListView.h"
#include "score/model/KWScoreRankService.h"
#include "ui/KWToast.h"

namespace {

// The run is taken by value, so the problems go into a copy and the caller's run keeps its record
// alone.
KWPracticeViewModel withProblems(KWPracticeViewModel run, const ProblemList& problems)
{
    run.setProblemArr(KWPracticeService::getPracticeProblemViewModelsWithProblemModels(problems));
    return run;
}

} // namespace

void KWRunListViewController::setRunListView(KWRunListView* list)
{
    fill(contentView, list);
    // These slots are pure virtual here; the connection still reaches the subclass's override.
    connect(list, &KWRunListView::redButtonDidPressWithIndexPath, this,
            &KWRunListViewController::redButtonDidPressWithIndexPath);
    connect(list, &KWRunListView::watchButtonDidPressWithIndexPath, this,
            &KWRunListViewController::watchButtonDidPressWithIndexPath);
    connect(list, &KWRunListView::bannerDidPress, this, &KWRunListViewController::bannerDidPress);
}

void KWRunListViewController::viewDidLoad()
{
    // A subclass has to set the flag before the view loads, as it is read just this once.
    if (shouldGetNewScore)
        KWScoreRankService::refreshStoredExams();
}

KWSuccess<ProblemList> KWRunListViewController::thenOpenPreview(const KWPracticeViewModel& run)
{
    // The run is captured by value because the list may be loaded again before the problems
    // arrive.
    return whileAlive(this, [this, run](const ProblemList& problems) { openPreview(withProblems(run, problems)); });
}

void KWRunListViewController::openPreview(const KWPracticeViewModel& run)
{
    const auto open = whileAlive(this, [this, run](const LostPoints& lost) {
        hideLoadingView();
        KWPracticeViewModel advised = run;
        advised.setLostPoints(lost);
        push(new KWPracticeInfoViewController(advised));
    });
    const auto failed = [open, showError = thenShowError()](const KWNetWorkError& error) {
        // A subject without a paper is no error for the preview: it opens with empty lost points.
        // That case is told by the message and not by a code, so the service's constant has to
        // match it exactly.
        if (error.msg == KWPracticeService::noSuchPaper)
            open(LostPoints());
        else
            showError(error);
    };
    KWPracticeService::getReportLostPointWithSubject(run.subjectName(), open, failed);
}

KWSuccess<AnalysisList> KWRunListViewController::thenOpenReport(const KWPracticeViewModel& run,
                                                                const ProblemList& problems)
{
    return whileAlive(this, [this, run, problems](const AnalysisList& analyses) {
        hideLoadingView();
        KWPracticeViewModel marked = withProblems(run, problems);
        marked.setAnalysisArr(analyses);
        push(new KWPracticeReportViewController(marked));
    });
}

KWFailure KWRunListViewController::thenShowError()
{
    // Only the step that touches the screen is tied to its lifetime; the toast does not need the
    // screen.
    return [stopLoading = whileAlive(this, [this] { hideLoadingView(); })](const KWNetWorkError& error) {
        stopLoading();
        KWToast::showInfo(error.localizedDescription());
    };
}

void KWRunListViewController::openSampleReport(PracticeType type)
{
    push(new KWPracticeReportViewController(KWPracticeService::getExampleViewModel(type)));
}
