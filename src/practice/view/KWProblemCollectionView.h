#pragma once

#include "View/Base/KWGroupStackView.h"
#include "app/KWTableItem.h"

/// Posted when a problem's number is tapped. Its user information is the problem's place in the whole run, from 0.
inline constexpr auto KWProblemCollectionCellSelectKey = "KWProblemCollectionCellSelectKey";

/// Numbered problems under a title, five to a row. It is as high as its rows need.
class KWProblemCollectionView : public View {
    Q_OBJECT
public:
    explicit KWProblemCollectionView(const QString& headerTitle);

    /// An item's `text` is the problem's number, from 1, and its `detailText` a `KWProblemNavCell::Type`.
    void setDataArr(const QList<KWTableItem>& items);

private:
    KWGroupStackView* const grid;
};
