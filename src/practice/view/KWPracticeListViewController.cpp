/*
 * Loads the self-practice runs, shows them, and turns taps into reports, previews, weak points or
 * the sample report. setUpModel() starts a load, and both the reply and the stored runs end in
 * showRuns(), which replaces `viewModel`. Sections, rows and subject indexes from later taps are
 * looked up in that model. Opening a run always fetches its problems first; a report then needs a
 * second request for the analysis.
 */
#include "practice/view/KWPracticeListViewController.h"

#include "app/Routes.h"
#include "platform/Analytics.h"
#include "platform/Lifetime.h"
#include "practice/model/KWPracticeService.h"
#include "practice/model/PracticeGuide.h"
#include "practice/view/KWPracticeListView.h"
#include "report/view/KWWeakKnowledgeViewController.h"
#include "ui/KWGuideView.h"

KWPracticeListViewController::KWPracticeListViewController()
    : KWRunListViewController("自主练习")
    , listView(new KWPracticeListView)
{
    KW_NAME_VIEWS(listView);
    setRunListView(listView);
    connect(listView, &KWPracticeListView::whiteButtonDidPressWithIndex, this,
            &KWPracticeListViewController::whiteButtonDidPressWithIndex);
}

KWPracticeListViewController::KWPracticeListViewController(ForJump)
    : KWPracticeListViewController()
{
    shouldGetNewScore = true;
}

void KWPracticeListViewController::setUpModel()
{
    showLoadingView();
    // The callbacks use `this` but run only when a request ends, so they are tied to the screen's
    // lifetime.
    const auto show = whileAlive(this, [this](const QList<KWPracticeModel>& practices) { showRuns(practices); });
    // Whatever the failure, what is stored stays on show.
    const auto showStored = whileAlive(this, [this] { showRuns(KWPracticeService::fetchPracticeListFromDB()); });
    // Without a stored practice the list then says why it has none, and offers to try again.
    const auto reportFailure = whileAlive(this, [this](const KWNetWorkError& error) {
        failLoadingView(error.localizedDescription(), whileAlive(this, [this] { setUpModel(); }));
    });
    // Holds copies of the wrapped callbacks and not `this`, so it needs no wrapping of its own.
    const auto failed = [showStored, reportFailure, showError = thenShowError()](const KWNetWorkError& error) {
        // A reply of `noData` is not treated as an error: it skips both reports and goes straight
        // to the stored runs.
        if (error.errorCode != KWReplyCode::noData) {
            showError(error);
            reportFailure(error);
        }
        showStored();
    };
    KWPracticeService::getPracticeListWithSuccess(show, failed);
}

void KWPracticeListViewController::showRuns(const QList<KWPracticeModel>& practices)
{
    viewModel = KWPracticeListViewModel::withStoredSubjects(practices);
    hideLoadingView();
    listView->renderWithViewModel(viewModel);
}

KWPracticeViewModel KWPracticeListViewController::runAt(int section, int row) const
{
    // The position is looked up by section, then row, without a range check, so it must come from
    // the list as last rendered.
    KWPracticeViewModel run(PracticeType::SelfPractice);
    run.setFocusPracticeModel(viewModel.practiceArr[section][row]);
    return run;
}

void KWPracticeListViewController::redButtonDidPressWithIndexPath(int section, int row)
{
    analytics::event("click_pp_read_report");
    showLoadingView();
    // The run is copied out now, since a reload during the request could put another run at this
    // position.
    const KWPracticeViewModel run = runAt(section, row);
    const auto received = [this, run](const ProblemList& problems) {
        // The phase is the one the run had when tapped. Unless it was `Reported`, the loading view
        // goes away and no report opens.
        if (run.focusPracticeModel().phase != PracticeRun::Reported)
            return hideLoadingView();
        KWPracticeService::getPracticeAnalysisWithPracticeId(run.practiceId(), true, thenOpenReport(run, problems),
                                                             thenShowError());
    };
    KWPracticeService::getPracticeProblemWithPracticeId(run.practiceId(), whileAlive(this, received), thenShowError());
}

void KWPracticeListViewController::watchButtonDidPressWithIndexPath(int section, int row)
{
    analytics::event("click_pp_exercises_preview");
    showLoadingView();
    const KWPracticeViewModel run = runAt(section, row);
    // A preview needs the problems alone, so one request is enough here.
    KWPracticeService::getPracticeProblemWithPracticeId(run.practiceId(), thenOpenPreview(run), thenShowError());
}

void KWPracticeListViewController::whiteButtonDidPressWithIndex(int index)
{
    analytics::event("click_pp_single_weak_knowledge");
    // The tiles were numbered from this same list, so the index fits as long as model and tiles
    // change together, as they do in showRuns().
    push(new KWWeakKnowledgeViewController(KWKnowledgePointModel::ofSubject(viewModel.subjectArr[index])));
}

void KWPracticeListViewController::bannerDidPress()
{
    analytics::event("click_pp_report_sample");
    openSampleReport(PracticeType::SelfPractice);
}

void KWPracticeListViewController::showGuideAction()
{
    if (!practiceGuide::isDue())
        return;
    routes().guideView()->showWithGuideViewShowBlock([this](View* mainView) {
        // The first tile's center is taken as a quarter across the screen. At a screen width of
        // 360 that is (90, 128), which puts the corner of the lit area at (8, 70).
        constexpr QPoint firstTileCenter(theme::screenWidth / 4, 128);
        constexpr QSize litSize(164, 116);
        ImageView* guidePicture = imageView("guide_oneself_picture");
        ImageView* character = imageView("guide_oneself_character");
        // The frame lights up the first tile as it stands, so that the spotlight reads what the tile reads.
        const QPoint litCorner = firstTileCenter - QPoint(litSize.width() / 2, litSize.height() / 2);
        // The corner is in window coordinates, while grab() expects this screen's own, hence the
        // mapping.
        ImageView* litTile = imageView(Image(grab(QRect(mapFrom(window(), litCorner), litSize)).toImage(), litSize));
        KW_NAME_VIEWS(guidePicture, litTile);
        onTap(guidePicture, guideViewTapAction);
        const Image& tile = guidePicture->image();
        pin(mainView, litTile, {.left = litCorner.x(), .top = litCorner.y()});
        pin(mainView, guidePicture,
            {.left = firstTileCenter.x() - tile.width() / 2, .top = firstTileCenter.y() - tile.height() / 2});
        pin(mainView, character,
            {.left = firstTileCenter.x() + 100 - character->image().width() / 2,
             .top = firstTileCenter.y() + tile.height() / 2 + 10});
    });
}

void KWPracticeListViewController::guideViewTapAction()
{
    // Showing the guide does not mark it as seen; this tap does.
    routes().guideView()->close();
    practiceGuide::markAsSeen();
}
