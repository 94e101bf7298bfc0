#pragma once

#include "ui/ActionSheet.h"

/// The sheet with exactly two choices. The caller sets their titles.
class KWPopUpMenuView : public ActionSheet {
    Q_OBJECT

public:
    KWPopUpMenuView();

    void setFirstActionBlock(std::function<void()> block) { firstActionBlock = std::move(block); }
    void setSecondActionBlock(std::function<void()> block) { secondActionBlock = std::move(block); }
    /// Runs when the menu has gone, whichever way it was closed.
    void setHideActionBlock(std::function<void()> block) { hideActionBlock = std::move(block); }

    Button* const firstButton;
    Button* const secondButton;

private:
    std::function<void()> firstActionBlock;
    std::function<void()> secondActionBlock;
    std::function<void()> hideActionBlock;
};
