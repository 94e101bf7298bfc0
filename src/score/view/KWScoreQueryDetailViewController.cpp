/*
 * Shows one exam on a single scrolling page and lets the parent sign it, open two further screens
 * or share the page as a picture. With a given exam, the constructor fills the page from the
 * store, and viewDidLoad adds only the comments. For a jump the page starts empty, and viewDidLoad
 * downloads the exams before it shows the newest. Both ways go through showExam, which sets the
 * model that the summary and the buttons read. Until then the model is empty, and the buttons that
 * need it do nothing.
 */
#include "score/view/KWScoreQueryDetailViewController.h"

#include "app/Routes.h"
#include "platform/Analytics.h"
#include "platform/Lifetime.h"
#include "score/model/KWScoreRankService.h"
#include "score/model/ScoreSheet.h"
#include "score/view/HiddenFigures.h"
#include "score/view/KWRankOtherViewController.h"
#include "score/view/KWScoreQueryAnalyzationView.h"
#include "score/view/KWScoreQueryDetailCell.h"
#include "score/view/KWScoreQueryDetailHeaderView.h"
#include "score/view/KWTeacherCommentView.h"
#include "score/view/ScoreLook.h"
#include "score/view/SuccessNoticeView.h"
#include "ui/Capture.h"
#include "ui/KWAlertView.h"
#include "ui/KWToast.h"
#include "ui/MedalAlerts.h"

namespace {

// Logs the same event whichever medals are explained; the caller picks the alert.
void explainMedals(void (*showAlert)())
{
    analytics::event("click_mine_medalwall_faq");
    showAlert();
}

// Builds a cell and attaches only the taps that have something to explain under the school's
// settings.
KWTableViewCell* transcriptRow(const KWSubjectScoreModel& entry, const KWSchoolConfigModel& school)
{
    auto* cell = new KWScoreQueryDetailCell(entry, school);
    // A medal comes of a rank; where the school hides that rank, its place stays empty and takes no tap.
    if (school.isShowGradeRank)
        onPress(cell->titleImageView, [] { explainMedals(KWUtility::showTitleMedalExplainAlert); });
    if (school.isShowClassRank)
        onPress(cell->badgeImageView, [] { explainMedals(KWUtility::showBadgeMedalExplainAlert); });
    // Looks at the finished text, so one hidden average of the two is enough to make the whole
    // label answer a tap.
    if (cell->rightLabel->text().contains("隐藏"))
        onPress(cell->rightLabel, KWScoreQueryDetailViewController::showWhyHiddenAction);
    return cell;
}

} // namespace

// Builds the views and connects the buttons without any exam. The two public constructors delegate
// to it, so the views exist before they fill them.
KWScoreQueryDetailViewController::KWScoreQueryDetailViewController()
    : scrollView(new ScrollView)
    , headerView(new KWScoreQueryDetailHeaderView)
    , scoreTableView(new KWTableView)
    , analyzationView(new KWScoreQueryAnalyzationView)
    , commentView(new KWTeacherCommentView)
    , signButton(scoreLook::accentButton("家长签字"))
    , xButton(scoreLook::accentButton("X档案"))
    , signImageView(imageView("Sign1_icon"))
{
    KW_NAME_VIEWS(scrollView, headerView, scoreTableView, analyzationView, commentView, signButton, xButton,
                  signImageView);
    scoreLook::setBarIcon(rightBarButton(), "share");
    // The table lies inside the page's scroll view, which does the scrolling for everything.
    scoreTableView->setScrollEnabled(false);
    scoreTableView->setRowHeight(64);
    // The button's disabled look doubles as its signed look, so setSigned only has to switch it on
    // or off.
    signButton->setTitle("家长已签字", Button::Disabled);
    signButton->setTitleColor(theme::hint, Button::Disabled);
    signButton->setBackgroundColor(theme::secondary, Button::Disabled);
    onTap(signButton, [this] { signAction(); });
    onTap(xButton, [this] { xAction(); });
    onTap(analyzationView->analyzeButton, [this] { analyzeAction(); });
    setupSubviews();
}

// Sets the model at once, which viewDidLoad counts on when it asks for the comments.
KWScoreQueryDetailViewController::KWScoreQueryDetailViewController(const KWExamModel& exam)
    : KWScoreQueryDetailViewController()
{
    showExam(exam);
}

// Leaves the model empty and sets the flag that makes viewDidLoad download instead of reading the
// model's id.
KWScoreQueryDetailViewController::KWScoreQueryDetailViewController(ForJump)
    : KWScoreQueryDetailViewController()
{
    shouldGetNewScore = true;
    showTranscript({});
    setSigned(false);
}

void KWScoreQueryDetailViewController::setupSubviews()
{
    using scoreLook::cardGap;
    View* page = scrollView->contentView;
    scrollView->setBackgroundColor(theme::primary);
    page->setBackgroundColor(theme::primary);
    column(page,
           {headerView,
            column({.margins = {cardGap, 0, cardGap, 20}},
                   {scoreLook::card(padded(scoreTableView, {0, 20, 0, 10})), gap(cardGap), analyzationView, commentView,
                    gap(cardGap),
                    row({.spacing = cardGap}, {flex(withHeight(signButton, 40)), flex(withHeight(xButton, 40))})})});
    ImageView* bow = imageView("bowknot_icon_top");
    // Puts the bow's middle 5 above the header's lower edge. A bow 40 high gets a top of 143 - 5 -
    // 20 = 118, and so its middle at 138.
    pin(page, bow, {.top = KWScoreQueryDetailHeaderView::headerHeight - 5 - bow->image().height() / 2});
    pin(page, signImageView, {.top = 20, .right = theme::margin});
    fill(contentView, scrollView);
}

// The comments need an exam id. A jump has none yet, so there they are fetched after the download.
void KWScoreQueryDetailViewController::viewDidLoad()
{
    if (shouldGetNewScore)
        getRemoteData();
    else
        commentView->getCommentWithExamId(model->examId);
}

void KWScoreQueryDetailViewController::getRemoteData()
{
    // Reads the newest exam back from the store. If there is none, the page stays empty and the
    // buttons stay idle.
    const auto downloaded = [this] {
        if (const auto newest = KWScoreRankService::fetchNewestExam()) {
            showExam(*newest);
            commentView->getCommentWithExamId(newest->examId);
        }
    };
    // The first callback uses this screen's members, so it is tied to the screen, which may be
    // closed before the reply comes.
    KWScoreRankService::getExamInfosAsyncWithSuccess(
        whileAlive(this, downloaded),
        whileAlive(this, [](const KWNetWorkError& error) { KWToast::showInfo(error.localizedDescription()); }));
}

// Uses the stored exam with its analysis where there is one, and the given exam otherwise. The
// model has to be set first, because the steps below and setupAnalyzationView read it without a
// check.
void KWScoreQueryDetailViewController::showExam(const KWExamModel& exam)
{
    model = KWScoreRankService::fetchExamAnalyticInfoWithExamId(exam.examId);
    if (!model) {
        model = exam;
        // Without a stored exam the page keeps the given one's name, summary and signature, but
        // lists none of its subjects.
        model->subjectScoreModels.clear();
    }
    setTitle(scoreSheet::examTitle(*model, "  "));
    headerView->setExamName(model->name);
    showTranscript(*model);
    setupAnalyzationView();
    setSigned(model->isSigned());
}

// Takes the exam as a parameter and leaves the model alone, so that a jump can call it with an
// empty exam before any model exists.
void KWScoreQueryDetailViewController::showTranscript(const KWExamModel& exam)
{
    // Read once and copied into the row maker, so that the figures kept by shownOf and the taps in
    // transcriptRow follow the same settings.
    const KWSchoolConfigModel school = KWSchoolConfigModel::current();
    scoreTableView->setSections(
        {rowsOf(scoreSheet::entries(school.shownOf(exam)),
                [school](const KWSubjectScoreModel& entry) { return transcriptRow(entry, school); })});
}

// Needs a model. The level goes through gradeRankText because it tells the grade rank in another
// form; where the school hides that rank, a tap on the label explains why.
void KWScoreQueryDetailViewController::setupAnalyzationView()
{
    const KWSchoolConfigModel school = KWSchoolConfigModel::current();
    analyzationView->bestSubjectLabel->setText(model->advantageSubject);
    analyzationView->worstSubjectLabel->setText(model->disAdvantageSubject);
    analyzationView->levelLabel->setText(school.gradeRankText(scoreSheet::shareText(model->gradeDefeatPercent)));
    hiddenFigures::explainOnTap(analyzationView->levelLabel, !school.isShowGradeRank);
}

// Keeps the button and the stamp picture opposite: signed means a disabled button and a visible
// stamp. It changes the views only, not the model.
void KWScoreQueryDetailViewController::setSigned(bool signedNow)
{
    signButton->setEnabled(!signedNow);
    signImageView->setHidden(!signedNow);
}

// Shows the exam as signed before the service has answered, which also keeps a second tap from
// sending it again. A failure takes that back, and only a success writes the status into the
// model.
void KWScoreQueryDetailViewController::signAction()
{
    if (!model)
        return;
    analytics::event("click_query_score_detail_signature");
    const auto succeeded = [this] {
        // The model still holds an exam here, since nothing empties it for good once one is shown.
        model->signStatus = 1;
        SuccessNoticeView::showNoticeWithText("您已签字成功!", "Sign_icon");
    };
    const auto failed = [this] {
        KWToast::showInfo("您签名失败，请稍后重试", contentView);
        setSigned(false);
    };
    KWScoreRankService::signWithExamIds(model->examId, whileAlive(this, succeeded), whileAlive(this, failed));
    // The reply has to come after this line: the setSigned(false) of a failure that came sooner
    // would be undone here.
    setSigned(true);
}

void KWScoreQueryDetailViewController::xAction()
{
    if (!model)
        return;
    analytics::event("click_query_score_detail_xarchives");
    push(new KWRankOtherViewController(*model));
}

// Like signing and the other button, does nothing and logs nothing before a jump's download has
// brought an exam.
void KWScoreQueryDetailViewController::analyzeAction()
{
    if (!model)
        return;
    analytics::event("click_query_score_detail_analysisreport");
    routes().openAnalyticReport(this, *model);
}

// Shares the scroll view's content as one picture between a header and a footer picture. It reads
// the views and not the model, so it needs no exam. An empty capture ends it quietly, though the
// tap is already logged.
void KWScoreQueryDetailViewController::rightBarButtonPressed()
{
    analytics::event("click_query_score_detail_share");
    const QImage page = KWUtility::captureScrollView(scrollView);
    if (!page.isNull())
        routes().beginShare(this, "一分耕耘一分收获，快来看看我努力的成果吧。",
                            KWUtility::composeWithHeader("score_pic_header", page, "score_pic_footer"));
}

void KWScoreQueryDetailViewController::medalTapAction()
{
    explainMedals(KWUtility::showMedalExplainAlert);
}

void KWScoreQueryDetailViewController::showWhyHiddenAction()
{
    hiddenFigures::showWhy(hiddenFigures::Kind::Average);
}
