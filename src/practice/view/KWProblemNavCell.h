#pragma once

#include "ui/ImageView.h"
#include "ui/Label.h"

/// A problem's number in a ring, with the mark of its result.
class KWProblemNavCell : public View {
    Q_OBJECT
public:
    enum Type { Unmarked, Filled, Right, HalfRight, Wrong };

    KWProblemNavCell();

    /// An unknown type changes only the number.
    void renderWithIndexString(const QString& number, int type);

private:
    View* const circleLayer;
    ImageView* const iconLayer;
    Label* const indexLabel;
};
