#pragma once

#include "View/Base/KWStackView.h"

/// A grid of equally wide columns whose height follows from its rows. Set the figures before the views.
class KWGroupStackView : public KWStackView {
    Q_OBJECT

public:
    explicit KWGroupStackView(int column = 1, int space = 0, int verticalSpace = 0);

    int column;
    int space;
    int verticalSpace;
    int topMargin = 0;
    int bottomMargin = 0;
    int leftMargin = 0;
    int rightMargin = 0;

protected:
    LayoutItem arrange(LayoutItems views) const override;
};
