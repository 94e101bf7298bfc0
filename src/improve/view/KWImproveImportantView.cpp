/*
 * Arranges the key points as one table: the header view on top, a section with a row per weak
 * subject, and the progress view at the foot. A render turns the view model's parallel lists into
 * row items, passes the model to both outer views and then sets the section again. Button presses
 * and row choices are passed on as signals for the controller.
 */
#include "improve/view/KWImproveImportantView.h"

#include "app/KWTableItem.h"
#include "improve/view/ImproveLook.h"
#include "improve/view/KWImproveImportantHeaderView.h"
#include "improve/view/KWImproveProgressView.h"
#include "platform/Format.h"

namespace {

// A row of the table: the subject with its count and its share of the marks on one line, and the
// names of its points below.
class KWImproveImportantCell : public KWTableViewCell {
public:
    KWImproveImportantCell(const KWTableItem& item, bool isLast)
    {
        Label* subjectLabel = label(theme::title, 14, item.text);
        Label* scoreLabel = label(theme::title, 14, item.additionTextOne);
        Label* contentLabel = paragraph(theme::detail, 12, item.additionTextTwo, 6);
        KW_NAME_VIEWS(subjectLabel, scoreLabel, contentLabel);
        // A subject may have many points, so their joined names are held to two lines.
        contentLabel->setNumberOfLines(2);
        // With three rows, rows 0 and 1 draw a line and row 2 doesn't. The table's own separators
        // are switched off, so these are the dividers.
        if (!isLast)
            setBottomLineWithColor(theme::border, 0.5, theme::margin);
        column(this, {.margins = {theme::margin, 15, theme::margin, 15}, .spacing = 9},
               {row({.spacing = 15}, {subjectLabel, scoreLabel}), contentLabel});
    }
};

} // namespace

KWImproveImportantView::KWImproveImportantView()
    : headerView(new KWImproveImportantHeaderView)
    , tableView(new KWTableView(KWTableView::Style::Grouped))
    , footerView(new KWImproveProgressView)
{
    KW_NAME_VIEWS(headerView, tableView, footerView);
    tableView->setShowsSeparators(false);
    tableView->setSectionFooterHeight(0);
    tableView->setEmptyView(nullptr);
    tableView->setTableHeaderView(headerView);
    tableView->setTableFooterView(footerView);
    // One signal feeds the other directly, so the controller needs to know nothing of the header
    // view.
    connect(headerView, &KWImproveImportantHeaderView::redButtonDidPress, this,
            &KWImproveImportantView::redButtonDidPress);
    fill(this, tableView);
}

void KWImproveImportantView::renderWithViewModel(const KWImproveImportantViewModel& viewModel)
{
    QList<KWTableItem> dataSource;
    // The index runs over the subjects and is used in the other three lists too, so
    // setUpKnowledgeSubjects must have been given one list of points per subject. A subject "数学"
    // with 3 points reads "数学：3个".
    for (int index = 0; index < viewModel.knowledgeSubjects.size(); ++index) {
        dataSource.append(
            {.text = format::fill("%@：%lu个", viewModel.knowledgeSubjects[index], viewModel.knowledges[index].size()),
             .additionTextOne = viewModel.knowledgeScore[index],
             .additionTextTwo = viewModel.knowledgeStr[index]});
    }
    headerView->renderWithViewModel(viewModel);
    footerView->renderWithViewModel(viewModel);
    // The cell function captures the row items by value, as the local list is gone once this
    // method returns. The other two capture the view itself, whose signals they raise.
    tableView->setSections({{
        .rowCount = int(dataSource.size()),
        .cell = [=](int row) { return new KWImproveImportantCell(dataSource[row], row == dataSource.size() - 1); },
        .didSelect = [this](int row) { emit didSelectTableViewCellWithIndex(row); },
        .header = [this] { return makeSectionHeader(); },
    }});
}

View* KWImproveImportantView::makeSectionHeader()
{
    // Each call makes a new bar with its own button, so the tap has to be connected here and not
    // in the constructor.
    Button* helpButton = improveLook::barButton("帮助", "raise_icon_help", theme::margin);
    KW_NAME_VIEWS(helpButton);
    onTap(helpButton, [this] { emit helpButtonDidPress(); });
    return improveLook::sectionBar("薄弱知识点", helpButton);
}
