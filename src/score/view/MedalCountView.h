#pragma once

#include "ui/Label.h"

/// A yellow card with a title over a row of medals, each with how often it was won.
class MedalCountView : public View {
    Q_OBJECT

public:
    /// Empty until the owner sets it.
    Label* const titleLabel;

protected:
    /// A medal without a count shows 0.
    MedalCountView(const QStringList& medalPictures, const QStringList& medalArr);
};
