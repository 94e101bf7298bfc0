#pragma once

#include "app/KWTableItem.h"
#include "ui/Button.h"
#include "ui/KWTableViewCell.h"

/// The row of a run in either list: a picture, two texts and the preview button, over the status and the report button.
class KWRunCell : public KWTableViewCell {
    Q_OBJECT

public:
    /// A grey strip parts the row from the one above it.
    void setIsShowTopGray(bool shows) { topGray->setVisible(shows); }

    Button* const watchButton;
    Button* const redButton;

protected:
    static constexpr int pictureSize = 36;

    KWRunCell(const KWTableItem& item, QWidget* picture, Label* statusLabel);

private:
    View* const topGray;
};
