#pragma once

#include "ui/ImageView.h"

/// A rating as a row of stars.
class KWLevelView : public View {
    Q_OBJECT
public:
    explicit KWLevelView(int totalNumber, float currentNumber = 0);

    /// Any fraction, however small, shows as half a star.
    void setCurrentNumber(float rating);

private:
    QList<ImageView*> starts;
};
