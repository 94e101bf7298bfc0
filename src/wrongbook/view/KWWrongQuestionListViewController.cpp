/*
 * Shows the stored questions at once, then asks the service and, on success, reads the database
 * again, so the rows have a single source. Rows look up their question in dataSource by section
 * and row when the table asks for them. A picture's measured height travels back from the cell
 * into dataSource, after which the table takes that row's height anew.
 */
#include "wrongbook/view/KWWrongQuestionListViewController.h"

#include "app/AuthorizationCenter.h"
#include "platform/Analytics.h"
#include "platform/Lifetime.h"
#include "ui/KWTableView.h"
#include "ui/KWToast.h"
#include "ui/MKCustomLabel.h"
#include "wrongbook/model/KWWrongQuestionService.h"
#include "wrongbook/view/KWExportWrongQuestionViewController.h"
#include "wrongbook/view/KWWrongQuestionDetailViewController.h"
#include "wrongbook/view/KWWrongQuestionListCell.h"
#include "wrongbook/view/SemesterTitle.h"

KWWrongQuestionListViewController::KWWrongQuestionListViewController(const KWWQSubjectsModel& subjectModel)
    : KWViewController(format::fill("%@错题本", subjectModel.subject))
    , tableView(new KWTableView)
    , subjectModel(subjectModel)
{
    KW_NAME_VIEWS(tableView);
    rightBarButton()->setImage("export_icon_default");
    fill(contentView, tableView);
}

void KWWrongQuestionListViewController::viewDidLoad()
{
    getLocalData();
    getRemoteData();
}

void KWWrongQuestionListViewController::getLocalData()
{
    dataSource = KWWrongQuestionService::fetchQuestionListFromDBWithSubject(subjectModel.subject);
    std::vector<TableSection> sections;
    // Section numbers are indexes into dataSource, and the row lambdas read that list live, so a
    // new list must be followed by new sections.
    for (int section = 0; section < dataSource.size(); ++section)
        sections.push_back(semesterSection(section));
    tableView->setSections(std::move(sections));
    tableView->setHidden(dataSource.isEmpty());

    // An earlier pass may have left the notice up, for example when the first sync brings the
    // first questions.
    hideNodata();
    if (!dataSource.isEmpty())
        return;
    if (AuthorizationCenter::defaultCenter().networkState == NetworkState::NotReachable)
        showNodataWithNoWifi();
    else
        showNodataWith("还没有标记过错题哦！");
}

void KWWrongQuestionListViewController::getRemoteData()
{
    // With stored rows on screen the sync runs without a loading view.
    if (dataSource.isEmpty())
        showLoadingView();
    const auto synced = [this] {
        hideLoadingView();
        getLocalData();
    };
    const auto failed = [this](const KWNetWorkError& error) {
        // The retry runs this whole method again. The reply can come after the page has gone,
        // hence whileAlive around the callbacks that use `this`.
        failLoadingView(error.localizedDescription(), whileAlive(this, [this] { getRemoteData(); }));
        KWToast::showInfo(error.localizedDescription());
    };
    KWWrongQuestionService::getQuestionListWithSubjectName(subjectModel.subject, whileAlive(this, synced),
                                                           whileAlive(this, failed));
}

TableSection KWWrongQuestionListViewController::semesterSection(int section)
{
    const auto makeCell = [this, section](int row) {
        auto* cell = new KWWrongQuestionListCell;
        cell->setContentWithModel(dataSource[section][row], {section, row});
        connect(cell, &KWWrongQuestionListCell::reloadSectionWithIndexPath, this,
                &KWWrongQuestionListViewController::reloadSectionWithIndexPath);
        return cell;
    };
    // The title is worked out here and kept by value. semesterTitle reads the first question, so
    // no semester may be empty.
    const auto makeHeader = [title = semesterTitle(dataSource[section])] {
        auto* header = new MKCustomLabel({theme::margin, 0, 0, 0}, theme::detail, 14, title);
        header->setBackgroundColor(theme::background);
        header->setBottomLineWithColor(theme::border);
        return header;
    };
    return {.rowCount = int(dataSource[section].size()),
            .cell = makeCell,
            .heightForRow = [=, this](int row) { return KWWrongQuestionListCell::heightFor(dataSource[section][row]); },
            .didSelect =
                [=, this](int row) {
                    openQuestion({section, row});
                },
            .header = makeHeader,
            .headerHeight = 40};
}

// Takes over a record whose picture has just been measured. value() gives a default record for a
// path that the newer list no longer has, so the Id comparison also covers a list that has become
// shorter.
void KWWrongQuestionListViewController::reloadSectionWithIndexPath(IndexPath path, const KWWQQuestionModel& measured)
{
    // The cell may be left over from before the sync.
    if (dataSource.value(path.section).value(path.row).Id != measured.Id)
        return;
    // The row's height is computed from dataSource, so the record has to be stored before the
    // reload.
    dataSource[path.section][path.row] = measured;
    tableView->reloadRowHeight(path.section, path.row);
}

void KWWrongQuestionListViewController::openQuestion(IndexPath path)
{
    // The detail page gets the whole semester, so that it can step to the neighbouring questions,
    // and keeps its own copy.
    push(new KWWrongQuestionDetailViewController(title(), dataSource[path.section], path.row));
    analytics::event("click_study_direction_errors_collection_single_detail");
}

void KWWrongQuestionListViewController::rightBarButtonPressed()
{
    analytics::event("click_study_direction_errors_collection_single_export");
    push(new KWExportWrongQuestionViewController(subjectModel));
}
