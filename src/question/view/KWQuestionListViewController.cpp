/*
 * Shows a paper's questions from the local database first and refreshes them from the service.
 * `getLocalData` is the one place that fills `questions` and rebuilds the table's sections; it
 * runs when the view loads, after a successful answer for the list or the statistics, and when the
 * tab changes. Rows are built from `questions` by index, and a row whose picture has just been
 * measured writes its height back there.
 */
#include "question/view/KWQuestionListViewController.h"

#include "platform/Analytics.h"
#include "platform/ImageCache.h"
#include "platform/Lifetime.h"
#include "question/model/KWQuestionAnalysisService.h"
#include "question/view/KWQuestionDetailViewController.h"
#include "question/view/KWQuestionListHeaderView.h"
#include "question/view/KWQuestionListViewCell.h"
#include "ui/KWTableView.h"
#include "ui/KWToast.h"
#include "ui/SegmentedControl.h"

namespace {

// The position of 全卷试题 among the segments. The other segment stands for the wrong questions alone.
constexpr int allQuestionsSegment = 0;

void showFailure(const KWNetWorkError& error)
{
    KWToast::showInfo(error.localizedDescription());
}

} // namespace

KWQuestionListViewController::KWQuestionListViewController(const QString& subjectName, const QString& examId,
                                                           qint64 examType, const QString& examTime,
                                                           const QString& paperId)
    : KWViewController(format::fill("%@试题解析", subjectName))
    , subjectName(subjectName)
    , examId(examId)
    , examType(examType)
    , examTime(examTime)
    , paperId(paperId)
    , segControl(new SegmentedControl({.fontSize = 16, .indicatorFillsSegment = true}, {"全卷试题", "仅看错题"}))
    , tableView(new KWTableView)
{
    KW_NAME_VIEWS(segControl, tableView);
    setAnalyticsPage("page_questionAnalyticListPage");
    segControl->setBackgroundColor(theme::panel);
    segControl->setTopLineWithColor(theme::border);
    segControl->setBottomLineWithColor(theme::border);
    tableView->setSeparatorColor(theme::border);
    // The same control serves as the section header each time the sections are set, and
    // `getLocalData` reads its selected index, so it has to outlive every reload.
    tableView->keep(segControl);
    fill(contentView, tableView);
    connect(segControl, &SegmentedControl::indexChanged, this, &KWQuestionListViewController::segmentChanged);
}

void KWQuestionListViewController::viewDidLoad()
{
    // The local read comes first, because `getRemoteData` decides by `questions` whether the
    // loading view is needed.
    getLocalData();
    getRemoteData();
}

void KWQuestionListViewController::getLocalData()
{
    using KWQuestionAnalysisService::fetchQuestionListFromDBWithSubjectName;
    // Both lists are read whichever tab is selected, since both titles carry a count.
    const auto all = fetchQuestionListFromDBWithSubjectName(subjectName, examId, true);
    const auto wrong = fetchQuestionListFromDBWithSubjectName(subjectName, examId, false);
    questions = segControl->selectedIndex() == allQuestionsSegment ? all : wrong;
    // A count of 0 is known only once a load has brought the paper: until then the titles count nothing.
    const auto standIn = [](const QString& title, qsizetype count) { return count > 0 ? QString() : title; };
    segControl->setTitles({format::fill("全卷试题(%ld)", all.size()), format::fill("仅看错题(%ld)", wrong.size())},
                          {standIn("全卷试题", all.size()), standIn("仅看错题", wrong.size())});

    // The closures below look `questions` up by row when the table calls them, so that list and
    // the row count given to the table have to change together.
    const auto makeCell = [this](int row) {
        auto* cell = new KWQuestionListViewCell;
        cell->setContentWithQuestionModel(questions[row], row);
        connect(cell, &KWQuestionListViewCell::reloadSectionWithIndexPath, this,
                &KWQuestionListViewController::reloadSectionWithIndexPath);
        return cell;
    };
    tableView->setSections(
        {{.rowCount = int(questions.size()),
          .cell = makeCell,
          .heightForRow = [this](int row) { return KWQuestionListViewCell::heightFor(questions[row]); },
          .didSelect = [this](int row) { openQuestion(row); },
          .header = [this] { return segControl; },
          .headerHeight = 45}});
}

void KWQuestionListViewController::getRemoteData()
{
    // Questions that are already on screen stay there during the refresh.
    if (questions.isEmpty())
        showLoadingView();

    const auto listed = [this] {
        hideLoadingView();
        getLocalData();
    };
    const auto failed = [this](const KWNetWorkError& error) {
        // The retry runs the whole of `getRemoteData`, so it asks for the statistics again as well
        // as for the list.
        failLoadingView(error.localizedDescription(), whileAlive(this, [this] { getRemoteData(); }));
        showFailure(error);
    };
    KWQuestionAnalysisService::getQuestionListWithSubject(subjectName, examId, whileAlive(this, listed),
                                                          whileAlive(this, failed));

    const auto summarised = [this](const QuestionStat& stat) {
        auto* headerView = new KWQuestionListHeaderView;
        KW_NAME_VIEWS(headerView);
        headerView->setupContent(stat);
        tableView->setTableHeaderView(headerView);
        getLocalData();
    };
    // A failed summary only raises a toast. The loading view is left to the callbacks of the list.
    KWQuestionAnalysisService::getQuestionStatWithPaperId(paperId, whileAlive(this, summarised),
                                                          whileAlive(this, &showFailure));
}

void KWQuestionListViewController::segmentChanged(int index)
{
    // Cancelling comes before the new rows are made. The other way round it could stop downloads
    // that those rows have just started.
    ImageCache::shared().cancelDownloads();
    getLocalData();
    analytics::event(index == allQuestionsSegment ? "click_study_direction_analysis_questions_detail_tab_all"
                                                  : "click_study_direction_analysis_questions_detail_tab_wrong");
}

void KWQuestionListViewController::reloadSectionWithIndexPath(int row, const KWQAQuestionModel& measured)
{
    // The cell may be left over from an earlier list.
    if (questions.value(row).Id != measured.Id)
        return;
    // The copy in `questions` is replaced before the table is told, since `heightForRow` reads the
    // height from there.
    questions[row] = measured;
    tableView->reloadRowHeight(0, row);
}

void KWQuestionListViewController::openQuestion(int row)
{
    // `std::exchange` sets the flag and returns its old value, so a second tap is ignored until
    // `viewWillDisappear` clears the flag.
    if (std::exchange(isPushing, true))
        return;
    // The list passed on is that of the selected tab, and `row` counts within it.
    push(new KWQuestionDetailViewController(questions, row));
    analytics::event("click_study_direction_analysis_questions_detail");
}
