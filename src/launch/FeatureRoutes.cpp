/*
 * Fills the slots of a Routes object with functions that reach the feature screens, so that a
 * caller needs only Routes and not the screens' headers. The open routes push a new screen onto
 * the controller passed in; the others make or identify a screen, or begin a share.
 */
#include "launch/FeatureRoutes.h"

#include "app/Routes.h"
#include "launch/JumpTable.h"
#include "me/view/KWTeacherInfoViewController.h"
#include "me/view/KWViewControllerShareUtil.h"
#include "practice/view/KWPracticeListViewController.h"
#include "practice/view/KWPracticeReportViewController.h"
#include "practice/view/KWTutorListViewController.h"
#include "report/view/KWAnalyticReportListViewController.h"
#include "report/view/KWAnalyticReportViewController.h"
#include "report/view/KWStudyGuideViewController.h"
#include "score/view/KWRankOtherViewController.h"
#include "score/view/KWScoreQueryViewController.h"
#include "score/view/KWStudentStatusViewController.h"

namespace {

// Answers false and pushes nothing when there is no newest exam, which leaves the caller to
// respond.
bool openXArchive(KWViewController* from)
{
    const auto newest = KWScoreRankService::fetchNewestExam();
    if (newest)
        from->push(new KWRankOtherViewController(*newest));
    return newest.has_value();
}

// A null screen gives Other, since qobject_cast passes null through. A subclass matches its base,
// so a class derived from another one listed here would have to be tested first.
Routes::Screen identify(const KWViewController* screen)
{
    if (qobject_cast<const KWStudentStatusViewController*>(screen))
        return Routes::Screen::Home;
    if (qobject_cast<const KWScoreQueryViewController*>(screen))
        return Routes::Screen::ExamList;
    if (qobject_cast<const KWStudyGuideViewController*>(screen))
        return Routes::Screen::StudyGuide;
    return Routes::Screen::Other;
}

void beginShare(KWViewController* host, const QString& text, const QImage& picture)
{
    // The text goes in ahead, because beginShareWithImage() is given only the picture.
    auto* shareUtil = KWViewControllerShareUtil::of(host);
    shareUtil->setShareText(text);
    shareUtil->beginShareWithImage(picture);
}

} // namespace

void connectFeatureRoutes(Routes& routes)
{
    routes.openPracticeList.connect([](KWViewController* from) { from->push(new KWPracticeListViewController); });
    routes.openTutorList.connect([](KWViewController* from) { from->push(new KWTutorListViewController); });
    // The practice type travels as a plain int and the cast does not check it, so callers must
    // pass a value of PracticeType.
    routes.openExampleReport.connect([](KWViewController* from, int practiceType) {
        from->push(KWPracticeReportViewController::asExampleWithPracticeType(PracticeType(practiceType)));
    });
    // This route only makes the screen; pushing it, or handling null, is up to the caller.
    routes.screenForJump.connect(screenForJump);
    routes.identify.connect(identify);
    routes.beginShare.connect(beginShare);
    routes.openTeacherInfo.connect([](KWViewController* from, const QString& teacherId) {
        from->push(new KWTeacherInfoViewController(teacherId));
    });
    routes.openXArchive.connect(openXArchive);
    routes.openAnalyticReport.connect(
        [](KWViewController* from, const KWExamModel& exam) { from->push(new KWAnalyticReportViewController(exam)); });
    routes.openAnalyticReportList.connect(
        [](KWViewController* from) { from->push(new KWAnalyticReportListViewController); });
    routes.openStudyGuide.connect([](KWViewController* from) { from->push(new KWStudyGuideViewController); });
}
