/*
 * Gives a letter button its colours for the normal and the selected state; the state itself is set
 * from outside, by the view that owns the options.
 */
#pragma once

#include "ui/Button.h"

/// One option's letter, yellow while it is selected.
class KWSelectionCollectionCell : public Button {
    Q_OBJECT

public:
    explicit KWSelectionCollectionCell(QChar letter)
        : Button(letter, theme::secondary, 14)
    {
        setBackgroundColor(theme::separator);
        setBackgroundColor(theme::highlight, Selected);
        setTitleColor(theme::white, Selected);
        setCornerRadius(3);
        setFixedHeight(29);
    }
};
