#pragma once

#include "app/KWTableItem.h"
#include "ui/KWTableView.h"

/// A list of questions, each with its whole answer under it.
class KWHelpTableView : public KWTableView {
    Q_OBJECT

public:
    KWHelpTableView();

    /// An item's `text` is the question and its `detailText` the answer.
    void setDataArr(const QList<KWTableItem>& items);
    /// Leaves out the line under the last row.
    void setHiddenLastLine(bool hidden);

private:
    KWTableViewCell* cellFor(int row) const;

    QList<KWTableItem> dataArr;
    bool hiddenLastLine = false;
};
