#pragma once

#include "support/gui/Gui.h"
#include "ui/KWNavigationController.h"
#include "ui/PhoneWindow.h"

/// A fixture with an empty phone window and no animations, for views and screens that need no application around them.
class WindowTest : public testing::Test {
protected:
    WindowTest()
    {
        Animation::setEnabled(false);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(waitUntil([this] { return window.isActiveWindow(); }));
    }

    ~WindowTest() override { Animation::setEnabled(true); }

    /// Shows a piece of layout at the top of the window, over its whole width.
    void show(LayoutItem content) { present(box(column({std::move(content)}), theme::white)); }

    /// Shows a view over the whole window.
    template<class T>
    T* present(T* view)
    {
        window.present(view, PhoneWindow::Layer::Root);
        gui::settle();
        return view;
    }

    /// Pushes a screen on `navigation`, above a blank root.
    template<class Screen>
    Screen* open(Screen* screen)
    {
        if (!navigation)
            navigation = present(new KWNavigationController(new KWViewController));
        navigation->pushViewController(screen);
        gui::settle();
        return screen;
    }

    gui::ToastRecorder toasts;
    PhoneWindow window;
    KWNavigationController* navigation = nullptr;
};
