#pragma once

#include "ui/Button.h"

/// The developers' switch between the production and the test environment.
class KWAnonymousView : public View {
    Q_OBJECT

public:
    KWAnonymousView();

private:
    void choose(bool development);
    void showChoice();

    Button* productionButton;
    Button* developmentButton;
    Label* addressLabel;
};
