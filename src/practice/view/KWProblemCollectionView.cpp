/*
 * Builds a titled grid of number cells and turns a press on one into a posted notification. No
 * signal is emitted, so a screen that wants the presses has to listen for the key, and every grid
 * posts under that same key.
 */
#include "practice/view/KWProblemCollectionView.h"

#include "platform/NotificationCenter.h"
#include "practice/view/KWProblemNavCell.h"
#include "ui/Gestures.h"

namespace {

/// The title over a grid, under a line that parts it from what lies above.
class KWProblemNavHeaderView : public View {
public:
    explicit KWProblemNavHeaderView(const QString& title)
    {
        Label* titleLabel = label(theme::title, 15, title);
        KW_NAME_VIEWS(titleLabel);
        setTopLineWithColor(theme::separator, 0.5, theme::margin, theme::margin);
        fill(this, padded(titleLabel, {theme::margin, 20, theme::margin, 10}));
    }
};

} // namespace

KWProblemCollectionView::KWProblemCollectionView(const QString& headerTitle)
    : grid(new KWGroupStackView(5))
{
    column(this, {.margins = {0, 0, 0, 10}}, {new KWProblemNavHeaderView(headerTitle), grid});
}

void KWProblemCollectionView::setDataArr(const QList<KWTableItem>& items)
{
    QWidgetList cells;
    for (const KWTableItem& item : items) {
        auto* cell = new KWProblemNavCell;
        cell->renderWithIndexString(item.text, item.detailText.toInt());
        // The place is worked out now and captured by value, so the press does not depend on the
        // item list living on: the text "7" posts 6.
        onPress(cell, [index = item.text.toInt() - 1] {
            NotificationCenter::post(KWProblemCollectionCellSelectKey, QJsonValue(index));
        });
        cells.append(cell);
    }
    grid->setContainViews(cells);
}
