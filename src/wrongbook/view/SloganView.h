#pragma once

#include "View/Base/View.h"

/// The band that closes a red header: a slogan between two stars, under a line.
class SloganView : public View {
    Q_OBJECT

public:
    explicit SloganView(const QString& slogan);

    /// For the header's other lines too.
    static QColor lineColor();
};
