/*
 * Lists each exam as a section with a heading, its scores in pairs and a button that opens the
 * transcript. Stored exams are drawn whenever the screen appears; a download runs when it loads,
 * after a binding, and on a retry. The download's callbacks do not draw from the reply but read
 * the store again, so getLocalData is the one place that fills the table. A failure still shows
 * what is stored, and may lead on to a binding screen.
 */
#include "score/view/KWScoreQueryViewController.h"

#include "account/view/KWMineBindingTelephoneNumberViewController.h"
#include "account/view/KWMineRegisterBindingStudentViewController.h"
#include "app/AuthorizationCenter.h"
#include "app/KWNotifications.h"
#include "platform/Analytics.h"
#include "platform/Format.h"
#include "platform/Lifetime.h"
#include "platform/NotificationCenter.h"
#include "score/model/KWScoreRankService.h"
#include "score/model/ScoreSheet.h"
#include "score/view/KWScorePublishFlowViewController.h"
#include "score/view/KWScoreQueryDetailViewController.h"
#include "score/view/KWScoreQueryExamCell.h"
#include "score/view/KWScoreQueryListHeaderCell.h"
#include "score/view/KWScoreQueryListTableViewCell.h"
#include "score/view/ScoreLook.h"
#include "ui/KWToast.h"

namespace {

// Row 0 is the heading, and each later row takes two entries: row 1 shows entries 0 and 1, row 2
// shows 2 and 3.
KWTableViewCell* examRow(const KWExamModel& exam, int row)
{
    if (row == 0)
        return new KWScoreQueryListHeaderCell(scoreSheet::examTitle(exam, " ") + "  ", exam.isSigned());
    const QList<KWSubjectScoreModel> entries = scoreSheet::entries(exam);
    // Gives an empty text past the end, which happens at the right of the last row when the number
    // of entries is odd.
    const auto text = [&](int index) {
        return index < entries.size() ? format::fill("%@  %@", entries[index].subject, entries[index].realScore)
                                      : QString();
    };
    return new KWScoreQueryListTableViewCell(text(2 * row - 2), text(2 * row - 1));
}

} // namespace

KWScoreQueryViewController::KWScoreQueryViewController()
    : KWViewController(format::fill("%@的考试动态", scoreSheet::childName()))
    , scoreTableView(new KWTableView(KWTableView::Style::Grouped))
{
    KW_NAME_VIEWS(scoreTableView);
    scoreLook::setBarIcon(rightBarButton(), "help");
    scoreTableView->setSeparatorColor(theme::border);
    scoreTableView->setRowHeight(scoreLook::rowHeight);
    scoreTableView->setSectionHeaderHeight(scoreLook::cardGap);
    fill(contentView, scoreTableView);
    // A binding can change whose exams are listed, so the list is downloaded again.
    NotificationCenter::observe(KWNotification::scoreBindingFinished, this, &KWScoreQueryViewController::getRemoteData);
}

void KWScoreQueryViewController::viewDidLoad()
{
    getRemoteData();
}

// Runs on each return to the screen too, so it picks up what has changed in the store meanwhile.
void KWScoreQueryViewController::viewWillAppear()
{
    getLocalData();
}

void KWScoreQueryViewController::rightBarButtonPressed()
{
    push(new KWScorePublishFlowViewController);
}

// Rebuilds the title and every section from the store, without the network.
void KWScoreQueryViewController::getLocalData()
{
    // A binding made on top of this screen may have changed the child.
    setTitle(format::fill("%@的考试动态", scoreSheet::childName()));
    std::vector<TableSection> sections;
    for (const KWExamModel& exam : KWScoreRankService::fetchAllExamInfo())
        sections.push_back(sectionFor(exam));
    // Chooses what an empty table says: no network, or no scores published.
    const bool isOffline = AuthorizationCenter::defaultCenter().networkState == NetworkState::NotReachable;
    scoreTableView->setBlankType(isOffline ? BlankType::NoNetwork : BlankType::NoScoresPublished);
    scoreTableView->setSections(std::move(sections));
}

// Leaves the table as it is while loading. Success redraws it from the store before telling the
// rest of the app that the scores are new.
void KWScoreQueryViewController::getRemoteData()
{
    const auto downloaded = [this] {
        endLoading();
        getLocalData();
        NotificationCenter::post(KWNotification::scoresRefreshed);
    };
    beginLoading();
    KWScoreRankService::getExamInfosAsyncWithSuccess(
        whileAlive(this, downloaded), whileAlive(this, [this](const KWNetWorkError& error) { downloadFailed(error); }));
}

// Settles the loading view first, then draws the stored exams, and only then opens a binding
// screen where the error asks for one. Once that binding is finished, the observer set in the
// constructor starts a new download.
void KWScoreQueryViewController::downloadFailed(const KWNetWorkError& error)
{
    // The exams may have arrived, and only their signatures not. Without them the list says why it is empty.
    if (error.errorCode == KWReplyCode::noData)
        endLoading();
    else
        failLoadingView(error.localizedDescription(), whileAlive(this, [this] { getRemoteData(); }));
    getLocalData();
    KWToast::showInfo(error.localizedDescription());
    if (error.errorCode == KWReplyCode::noChildBound)
        push(new KWMineRegisterBindingStudentViewController);
    else if (error.errorCode == KWReplyCode::noPhoneBound)
        push(new KWMineBindingTelephoneNumberViewController);
}

// Describes one exam to the table. The closures copy the exam because the table calls them later,
// when the list that it came from is gone.
TableSection KWScoreQueryViewController::sectionFor(const KWExamModel& exam)
{
    TableSection section{.rowCount = 1,
                         .cell = [exam](int row) { return examRow(exam, row); },
                         .didSelect = [this, exam](int) { openDetail(exam); },
                         .footerHeight = scoreLook::rowHeight};
    // An exam without subjects keeps only its heading, which still opens the transcript, and gets
    // no button.
    if (exam.subjectScoreModels.isEmpty())
        return section;

    // Counts one entry more than there are subjects, which has to match what scoreSheet::entries
    // returns in examRow. Six subjects make 7 entries, so (7 + 1) / 2 = 4 rows, or 5 with the
    // heading; the last row's right side is empty.
    const int entryCount = int(exam.subjectScoreModels.size()) + 1;
    section.rowCount += (entryCount + 1) / 2;
    section.footer = [this, exam] {
        auto* footer = new KWScoreQueryExamCell(exam);
        connect(footer, &KWScoreQueryExamCell::detailAction, this, &KWScoreQueryViewController::openDetail);
        return footer;
    };
    return section;
}

// A tap on a row and a tap on the footer's button both end here, so both log the same event.
void KWScoreQueryViewController::openDetail(const KWExamModel& exam)
{
    analytics::event("click_query_score_detail");
    push(new KWScoreQueryDetailViewController(exam));
}
