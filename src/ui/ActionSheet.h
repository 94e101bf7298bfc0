#pragma once

#include "ui/Button.h"
#include "ui/ModalView.h"

class ScrollView;

/// A list of choices that rises from the bottom of the window, with "取消" under it.
class ActionSheet : public ModalView {
    Q_OBJECT

public:
    explicit ActionSheet(const QString& title = {});

    /// A tap runs the action and then closes the sheet.
    Button* addAction(const QString& title, std::function<void()> action);

    Button* const cancelButton;

private:
    ScrollView* listView;
    LayoutItems choices;
};
