#pragma once

#include "ui/Label.h"

/// A yellow card with a title over a row of medals, each with how often it was won.
class MedalCountView : public View {
    Q_OBJECT

public:
    /// Empty until the owner sets it.
    Label* const titleLabel;

protected:
    struct Medal {
        const char* picture;
        /// Where it stands in the row, as its views' names say: "Left", "CenterLeft", …
        const char* place;
    };

    /// A medal without a count shows 0.
    MedalCountView(const QList<Medal>& medals, const QStringList& medalArr);
};
