/*
 * Pictures the practice screens and the views they are built from, with runs taken from the
 * service, runs that hold no data and made-up ones. `ask` turns calls that answer through
 * callbacks into plain return values, and `tutoringIn` uses it to gather a run, its problems and
 * its analysis into one view model. The tests hand such a model to a screen, open it and picture
 * it under a state name, which keeps several pictures of one class apart.
 */
#include "practice/model/KWPracticeService.h"
#include "practice/view/KWCorrectResultView.h"
#include "practice/view/KWDifficultDegreeView.h"
#include "practice/view/KWKnowledgePointInfoView.h"
#include "practice/view/KWKnowledgePointReportView.h"
#include "practice/view/KWMultiSubItemView.h"
#include "practice/view/KWPracticeAnalysisViewController.h"
#include "practice/view/KWPracticeAnswerSelectionView.h"
#include "practice/view/KWPracticeInfoViewController.h"
#include "practice/view/KWPracticeReportViewController.h"
#include "practice/view/KWPracticeResultView.h"
#include "practice/view/KWProblemSubjectiveItemView.h"
#include "score/model/KWScoreRankService.h"
#include "tour/Tour.h"

using namespace KWPracticeService;

namespace {

// Appends the two callbacks of an `Outcome` to the arguments and returns what the call delivered.
// `Result` occurs in no parameter, so callers have to name it. The check is an EXPECT because
// ASSERT cannot be used in a function that returns a value.
template<class Result, class Call, class... Arguments>
Result ask(Call call, Arguments... arguments)
{
    const Outcome<Result> outcome;
    call(arguments..., outcome.success(), outcome.failure());
    EXPECT_TRUE(outcome.succeeds());
    return outcome.value();
}

/// The demo's corrected tutoring run in the subject.
KWPracticeViewModel tutoringIn(const QString& subject)
{
    const auto runs = ask<QList<KWTutorModel>>(getTutorListWithSuccess);
    // The search result is dereferenced at once, so the demo must hold a reported run in every
    // subject asked for. The record is a copy, and its `tutorId` is the key of both requests
    // below.
    const KWTutorModel record = *std::ranges::find_if(
        runs, [&](const KWTutorModel& run) { return run.subject == subject && run.phase == PracticeRun::Reported; });
    KWPracticeViewModel run(PracticeType::Tutoring);
    run.setTutorModel(record);
    run.setProblemArr(
        getPracticeProblemViewModelsWithProblemModels(ask<ProblemList>(getTutorProblemWithTutorId, record.tutorId)));
    run.setAnalysisArr(ask<AnalysisList>(getTutorAnalysisWithTutorId, record.tutorId, true));
    return run;
}

// Hands back the view it was given, so that filling and picturing fit into one expression.
template<class T>
T* withTestData(T* view)
{
    view->testData();
    return view;
}

} // namespace

TEST_F(Tour, PracticePreview)
{
    launchSignedIn();
    KWScoreRankService::refreshStoredExams();
    settle();
    KWPracticeViewModel run = tutoringIn("数学");
    run.setLostPoints(ask<LostPoints>(getReportLostPointWithSubject, "数学"));
    open(new KWPracticeInfoViewController(run));
    picture<KWPracticeInfoViewController>("teacher");

    const KWPracticeViewModel empty(PracticeType::SelfPractice);
    open(new KWPracticeInfoViewController(empty));
    picture<KWPracticeInfoViewController>("empty");

    // Filled before it is opened, so the screen already holds its test data when it is first
    // shown.
    auto* madeUp = new KWPracticeInfoViewController(empty);
    madeUp->setupTestData();
    open(madeUp);
    picture<KWPracticeInfoViewController>("made-up");
}

TEST_F(Tour, PracticeAnalysis)
{
    launchSignedIn();
    // Maps the number clicked in the report to the state in the picture's name: under 数学, 2 gives
    // KWPracticeAnalysisViewController-table. A QMap is walked in ascending order of its keys,
    // however the entries are written.
    const std::pair<const char*, QMap<int, QString>> stops[] = {
        {"数学",
         {{2, "table"},
          {4, "picture"},
          {6, "formula"},
          {9, "multiple"},
          {10, "several"},
          {11, "blank"},
          {13, "photo"},
          {14, "two-parts"}}},
        {"英语", {{9, "english"}, {15, "letter"}}},
        {"物理", {{3, "physics"}}},
    };
    for (const auto& [subject, problems] : stops) {
        open(new KWPracticeReportViewController(tutoringIn(subject)));
        for (const auto& [number, state] : problems.asKeyValueRange()) {
            // The search is confined to the result view, because a bare number may also stand
            // elsewhere on the report. `goBack` then returns to the report, where the next number
            // is clicked.
            gui::clickText(QString::number(number), gui::find<KWCorrectResultView>());
            picture<KWPracticeAnalysisViewController>(state);
            goBack();
        }
    }
    // The report opened last is still on top, so 物理 has to stay the last stop for this state name
    // to be true.
    picture<KWPracticeReportViewController>("physics");
}

TEST_F(Tour, PracticeSampleReport)
{
    launchSignedIn();
    routes().openExampleReport(topScreen(), 1);
    picture<KWPracticeReportViewController>("sample");
    gui::clickText("错题解析");
    picture<KWPracticeAnalysisViewController>("wrong-only");

    const KWPracticeViewModel empty(PracticeType::Tutoring);
    open(new KWPracticeReportViewController(empty));
    picture<KWPracticeReportViewController>("empty");
    gui::clickText("全部解析");
    picture<KWPracticeAnalysisViewController>("empty");

    auto* madeUp = new KWPracticeReportViewController(empty);
    madeUp->setupTestData();
    open(madeUp);
    picture<KWPracticeReportViewController>("made-up");
}

TEST_F(Tour, PracticeViews)
{
    launchSignedIn();
    // `at` counts from zero, so this is the tenth problem and the list must hold at least that
    // many.
    const KWPracticeProblemViewModel several = tutoringIn("英语").problemArr().at(9);
    auto* pager = new KWMultiSubItemView(several);
    pager->setFixedHeight(260);
    pictureView(pager);

    auto* options = new KWPracticeAnswerSelectionView;
    QList<KWProblemObjSubStem> stems;
    // Only the options of the last sub-question are used, each wrapped as a stem of its own, which
    // is what the selection view takes.
    for (const ProblemItems& option : several.subOptions.last())
        stems.append({.stem = option});
    options->renderViewWithOptions(stems, QStringList{"C"});
    options->setSelectionWithIndex(2);
    pictureView(options, "answers");

    pictureView(new KWProblemSubjectiveItemView, "input");
    // Needs a new view, as `pictureView` deletes the one it was given.
    auto* answer = new KWProblemSubjectiveItemView;
    answer->renderWithAnswerText("解题过程见照片", {service.url("/missing.png")});
    pictureView(answer, "editable");

    pictureView(new KWCorrectResultView, "made-up");
    pictureView(withTestData(new KWKnowledgePointInfoView), "made-up");
    pictureView(withTestData(new KWKnowledgePointReportView), "made-up");
    pictureView(withTestData(new KWDifficultDegreeView), "made-up");
    pictureView(new KWPracticeResultView, "made-up");
    pictureView(new KWInfoPieView, "made-up");
}
