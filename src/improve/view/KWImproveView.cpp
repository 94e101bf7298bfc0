/*
 * Builds a grouped table with one cell of key-point figures and two fixed practice rows.
 * renderViewWithDic() stores the four items of a summary and reloads the table, whose cell factory
 * then reads them from dataSource. Taps leave the view as signals: one for the header's button,
 * and one for a practice row, with its row number.
 */
#include "improve/view/KWImproveView.h"

#include "improve/view/ImproveLook.h"
#include "score/view/HiddenFigures.h"
#include "ui/EmptyView.h"

namespace {

// The values are positions in the list that the constructor gives to setSections(); reordering
// that list alone would send guideLoacationPoint() to the wrong section.
enum Section { KeyPointsSection, PracticeSection };

/// An item that says it is missing says so only while the tab is not refreshing.
Label* summaryLabel(const QColor& color, int size, const KWTableItem& item)
{
    Label* figure = label(color, size);
    figure->setText(item.text, item.additionJudge);
    return figure;
}

class KWImportantCell : public KWTableViewCell {
public:
    explicit KWImportantCell(const std::array<KWTableItem, 4>& items)
    {
        // The binding goes by position, so the order of ImproveSummary::items() decides which
        // label gets which text. The second item is a plain heading, and its additionJudge is not
        // consulted.
        const auto& [points, changeTitle, worth, change] = items;
        // The icon's name carries the direction: this one name turns the figure green, and any
        // other, the empty one included, leaves it in the accent colour.
        const bool hasFallen = change.imageName == "ranking_icon_down";
        Label* leftTitleLabel = summaryLabel(theme::title, 14, points);
        Label* rightTitleLabel = label(theme::title, 14, changeTitle.text);
        Label* leftContentLabel = summaryLabel(theme::accent, 17, worth);
        Label* rightContentLabel = summaryLabel(hasFallen ? theme::green : theme::accent, 17, change);
        ImageView* rightImageView = imageView(change.imageName);
        View* rightContainerView = box(row({.spacing = 7}, {rightImageView, rightContentLabel}));
        Label* infoLabel = paragraph(
            theme::detail, 14,
            "抓弱势学科，通过Quillmark智能练习功能，在老师的专业指导下，针对薄弱知识点强化训练，快速提高总成绩。", 6);
        KW_NAME_VIEWS(leftTitleLabel, rightTitleLabel, leftContentLabel, rightContentLabel, rightImageView,
                      rightContainerView, infoLabel);
        rightImageView->setVisible(!change.imageName.isEmpty());
        hiddenFigures::explainOnTap(rightContentLabel, change.text);
        // Where nothing stored gives a figure, after a refresh that failed, why they are missing takes their place,
        // with a retry. Stored figures stay in sight.
        auto* failedView = new EmptyView(EmptyView::Content{});
        KW_NAME_VIEWS(failedView);
        failedView->setFailureBackgroundColor(theme::white);
        // All three figures have to be missing. If `worth` alone has a stored value, the condition
        // is false and the figures stay uncovered.
        failedView->setVisible(points.additionJudge && worth.additionJudge && change.additionJudge);
        overlay(this, {improveLook::figuresOver({leftTitleLabel, leftContentLabel},
                                                {rightTitleLabel, rightContainerView}, infoLabel),
                       failedView});
    }
};

class KWPracticeCell : public KWTableViewCell {
public:
    explicit KWPracticeCell(const KWTableItem& item)
    {
        Label* titleLabel = label(theme::title, 14, item.text);
        Label* contentLabel = label(theme::detail, 12, item.detailText);
        ImageView* infoImageView = imageView(item.imageName);
        ImageView* forwardImageView = imageView("list_icon_more_default");
        KW_NAME_VIEWS(titleLabel, contentLabel, infoImageView, forwardImageView);
        row(this, {.margins = {theme::margin, 15, theme::margin, 15}, .spacing = 14},
            {infoImageView, flex(column({.spacing = 10}, {titleLabel, contentLabel})), forwardImageView});
    }
};

// `row` indexes the array unchecked, so it has to be 0 or 1, which rowCount in practiceSection()
// states. The items must stand in the order of KWImproveView::PracticeRow.
KWTableViewCell* practiceCell(int row)
{
    static const KWTableItem items[] = {
        {"老师辅导", "老师个性化出题，针对每个学生提分", "teacher_icon_big_default"},
        {"自主练习", "针对薄弱知识点的提分练习", "target_icon_big_default"},
    };
    auto* cell = new KWPracticeCell(items[row]);
    cell->setBottomLineWithColor(theme::separator, 0.5, row == KWImproveView::TutoringRow ? theme::margin : 0);
    return cell;
}

} // namespace

KWImproveView::KWImproveView()
    : importantTableview(new KWTableView(KWTableView::Style::Grouped))
{
    KW_NAME_VIEWS(importantTableview);
    importantTableview->setShowsSeparators(false);
    importantTableview->setSectionFooterHeight(0);
    importantTableview->setAroundBorderWithColor(theme::separator, 0.5);
    importantTableview->setSections({keyPointsSection(), practiceSection()});
    fill(this, importantTableview);
}

// The cell factory captures `this` and not the items, so it sees the dataSource of the moment it
// is called. A copy of the array would freeze the figures as they were at construction, when the
// items are still default-made.
TableSection KWImproveView::keyPointsSection()
{
    const auto header = [this] {
        Button* watchButton = improveLook::barButton("详情", "raise_icon_preview", 20);
        KW_NAME_VIEWS(watchButton);
        onTap(watchButton, [this] { emit improveTableViewDidSelect(); });
        return improveLook::sectionBar("提分要点", watchButton);
    };
    return {.rowCount = 1, .cell = [this](int) { return new KWImportantCell(dataSource); }, .header = header};
}

TableSection KWImproveView::practiceSection()
{
    return {
        .rowCount = 2,
        .cell = practiceCell,
        .didSelect = [this](int row) { emit practiceTableViewDidSelectWithIndexPath(row); },
        .header =
            [] {
                return box(column({improveLook::grayStrip(theme::separator), improveLook::sectionBar("智能练习")}));
            },
    };
}

// The items are stored before the reload because the cell factory reads them from the member; the
// other way round the table could show the previous summary.
void KWImproveView::renderViewWithDic(const ImproveSummary& summary)
{
    dataSource = summary.items();
    importantTableview->reloadData();
}

// The view has to be in its window already, since mapTo() needs an ancestor of the cell. A cell 60
// high whose top lies at 400 in the window answers y = 429, as the centre of rows 0 to 59 is 29.
QPoint KWImproveView::guideLoacationPoint()
{
    importantTableview->scrollToRow(PracticeSection, SelfPracticeRow);
    const QWidget* cell = importantTableview->cellForRow(PracticeSection, SelfPracticeRow);
    return cell->mapTo(window(), cell->rect().center());
}
