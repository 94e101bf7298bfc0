/*
 * Loads the tutoring runs, shows them by day and opens a run's preview or report. showRuns keeps
 * the view model that it renders, and runAt later uses it to turn a tapped section and row back
 * into a run. From there the problems are fetched first, and the base class's callbacks finish the
 * way to the next screen.
 */
#include "practice/view/KWTutorListViewController.h"

#include "platform/Analytics.h"
#include "platform/Lifetime.h"
#include "practice/model/KWPracticeService.h"
#include "practice/view/KWTutorView.h"
#include "ui/KWToast.h"

KWTutorListViewController::KWTutorListViewController()
    : KWRunListViewController("老师辅导")
    , tutorView(new KWTutorView)
{
    KW_NAME_VIEWS(tutorView);
    setRunListView(tutorView);
}

KWTutorListViewController::KWTutorListViewController(ForJump)
    : KWTutorListViewController()
{
    // The delegated constructor has finished by now, but the view has yet to load, so viewDidLoad
    // will see the flag.
    shouldGetNewScore = true;
}

void KWTutorListViewController::setUpModel()
{
    showLoadingView();
    // Both handlers hold a bare pointer to the screen, which is why they are wrapped in whileAlive
    // when they are handed over below.
    const auto received = [this](const QList<KWTutorModel>& tutorings) {
        hideLoadingView();
        showRuns(tutorings);
    };
    const auto failed = [this](const KWNetWorkError& error) {
        // Once a list has come, it is the one that stays; until then the list says why none came.
        if (error.errorCode != KWReplyCode::noData) {
            if (hasList)
                hideLoadingView();
            else
                failLoadingView(error.localizedDescription(), whileAlive(this, [this] { setUpModel(); }));
            KWToast::showInfo(error.localizedDescription());
            return;
        }
        hideLoadingView();
        // A reply of no data falls back on the stored runs, newest first. If none are stored, the
        // screen keeps what it showed and hasList stays as it was.
        if (const auto stored = KWTutorModel::excuteQueryWithCriteria("order by time DESC"); !stored.isEmpty())
            showRuns(stored);
    };
    KWPracticeService::getTutorListWithSuccess(whileAlive(this, received), whileAlive(this, failed));
}

void KWTutorListViewController::showRuns(const QList<KWTutorModel>& tutorings)
{
    // An empty list from the server counts as a list too, so a later failure will not cover it
    // with the error view.
    hasList = true;
    // The kept model and the rendered one have to change together, since the view reports taps as
    // places in what it rendered last.
    viewModel = KWTutorListViewModel(tutorings);
    tutorView->renderWithViewModel(viewModel);
}

KWPracticeViewModel KWTutorListViewController::runAt(int section, int row) const
{
    KWPracticeViewModel run(PracticeType::Tutoring);
    // The indices are not checked; they must come from the list as last rendered.
    run.setTutorModel(viewModel.tutorArr[section][row]);
    return run;
}

void KWTutorListViewController::redButtonDidPressWithIndexPath(int section, int row)
{
    analytics::event("click_tt_read_report");
    showLoadingView();
    const KWPracticeViewModel run = runAt(section, row);
    // The run is copied into the handler, so a reload in the meantime cannot swap it for another
    // row's.
    const auto received = [this, run](const ProblemList& problems) {
        hideLoadingView();
        // Analyses are requested just for a reported run; for another phase the chain ends here,
        // with the loading view already down. The failure handler is passed unwrapped, so its
        // toast appears even if the screen has gone.
        if (run.tutorModel().phase == PracticeRun::Reported)
            KWPracticeService::getTutorAnalysisWithTutorId(run.practiceId(), true, thenOpenReport(run, problems),
                                                           thenShowError());
    };
    KWPracticeService::getTutorProblemWithTutorId(run.practiceId(), whileAlive(this, received),
                                                  whileAlive(this, thenShowError()));
}

void KWTutorListViewController::watchButtonDidPressWithIndexPath(int section, int row)
{
    analytics::event("click_tt_exercises_preview");
    showLoadingView();
    const KWPracticeViewModel run = runAt(section, row);
    // The phase plays no part in a preview. The loading view stays up through the second request,
    // for the lost points, and comes down when the preview opens or an error is shown.
    KWPracticeService::getTutorProblemWithTutorId(run.practiceId(), thenOpenPreview(run),
                                                  whileAlive(this, thenShowError()));
}

void KWTutorListViewController::bannerDidPress()
{
    analytics::event("click_tt_report_sample");
    openSampleReport(PracticeType::Tutoring);
}
