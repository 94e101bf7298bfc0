#pragma once

#include "ui/Label.h"

/// A label that draws its text inside the given edge insets (left, top, right, bottom).
class MKCustomLabel : public Label {
    Q_OBJECT

public:
    explicit MKCustomLabel(const QMargins& insets = {}, const QColor& color = theme::title, int size = 17,
                           const QString& text = {})
        : Label(color, size, text)
    {
        setInsets(insets);
    }
};
