#pragma once

#include "ui/Label.h"

class KWLevelView;

/// The row above a problem: its knowledge point, and its difficulty in stars.
class KWPracticeTopTitleView : public View {
    Q_OBJECT
public:
    KWPracticeTopTitleView();

    void renderSubviewWithName(const QString& name, int difficultDegree);

private:
    Label* const nameLabel;
    KWLevelView* const levelView;
};
