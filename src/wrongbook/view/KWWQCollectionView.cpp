/*
 * Shows the subject folders as a grid under a header with totals, or a notice when there are none.
 * The host first stores the folders with setSubjectsArray and then calls setupContent, which
 * builds new cells, adds up the figures and shows or hides the notice. A tap on a folder clears
 * its showFlag, opens its list of questions and records the event.
 */
#include "wrongbook/view/KWWQCollectionView.h"

#include "View/Base/KWGroupStackView.h"
#include "platform/Analytics.h"
#include "score/model/KWExamModel.h"
#include "ui/EmptyView.h"
#include "wrongbook/view/KWWQCollectionHeaderView.h"
#include "wrongbook/view/KWWQCollectionViewCell.h"
#include "wrongbook/view/KWWrongQuestionListViewController.h"

namespace {

constexpr int foldersPerRow = 3;
constexpr int spacing = KWWQCollectionViewCell::spacing;
// One gap goes to the left margin, and the rest is split into three cells of a folder plus the gap
// to its right. At a screen width of 375 that is (375 - 14) / 3 = 120 per cell, hence 106 for the
// folder. The grid adds no horizontal spacing because the cells bring their own.
constexpr int folderWidth = (theme::screenWidth - spacing) / foldersPerRow - spacing;

} // namespace

KWWQCollectionView::KWWQCollectionView()
    : headerView(new KWWQCollectionHeaderView)
    , gridView(new KWGroupStackView(foldersPerRow, 0, spacing))
    , emptyLabel(centeredLabel(theme::hint, 14))
    , emptyView(new EmptyView(emptyLabel))
{
    KW_NAME_VIEWS(headerView, gridView, emptyLabel, emptyView);
    setBackgroundColor(theme::panel);
    gridView->topMargin = gridView->leftMargin = spacing;
    gridView->bottomMargin = 2 * spacing;
    emptyLabel->setNoDataText("还没有参加过考试，无错题信息");
    emptyView->setFixedHeight(300);
    column(contentView, {headerView, gridView, emptyView, stretch()});
}

void KWWQCollectionView::setupContent()
{
    QWidgetList cells;
    qint64 wrongCount = 0;
    for (const KWWQSubjectsModel& folder : std::as_const(subjectsArray)) {
        auto* cell = new KWWQCollectionViewCell(folder, folderWidth);
        // The handler holds its own copy of the folder, since subjectsArray can be replaced while
        // the cell is still on screen.
        onTap(cell->container, [this, folder] { openFolder(folder); });
        cells << cell;
        wrongCount += folder.wrongNum;
    }
    // A count of nothing stored shows only once no load of the folders is under way.
    const qint64 examCount = KWExamModel::count();
    // Exams can be stored while no subject has a folder, so this figure is tested by its own count
    // and not by the cells.
    headerView->examNumLabel->setText(QString::number(examCount), examCount == 0);
    headerView->subjectNumLabel->setText(QString::number(subjectsArray.size()), cells.isEmpty());
    headerView->wrongNumLabel->setText(QString::number(wrongCount), cells.isEmpty());
    gridView->setContainViews(cells);
    emptyView->setVisible(cells.isEmpty());
}

void KWWQCollectionView::openFolder(const KWWQSubjectsModel& folder)
{
    folder.updateProperty("showFlag", false);
    if (KWViewController* host = screenOf(this))
        host->push(new KWWrongQuestionListViewController(folder));
    analytics::event("click_study_direction_errors_collection_single");
}
