#pragma once

#include "support/gui/AppTest.h"

/// Walks through the application by real clicks and pictures it at scale 2, or at the scale that
/// `QUILLMARK_TOUR_SCALE` names. The pictures are kept when `QUILLMARK_TOUR_DIR` names a folder, as it does under
/// scripts/tour.
///
///     TEST_F(Tour, ExamList)
///     {
///         launchSignedIn();
///         gui::clickText("更多考试动态");
///         picture<KWScoreQueryViewController>();
///         pictureView(new KWMedalTableView(exams));
///     }
class Tour : public AppTest {
protected:
    /// The window as <Screen>.png or <Screen>-<state>.png, and a page that scrolls also as <…>-whole.png. Fails unless
    /// the top screen is of that class. Only a state shows the toast that is up.
    template<class Screen>
    void picture(const QString& state = {}, gui::Where where = gui::Where::current())
    {
        top<Screen>(where);
        pictureWindow(Screen::staticMetaObject.className(), state);
    }

    /// The same under any name, for what lies above the screens.
    void pictureWindow(const QString& name, const QString& state = {});

    /// A view that no screen shows, as wide as the window and as high as it asks to be; one that asks for no height
    /// gets the window's. The view is deleted afterwards.
    void pictureView(QWidget* view, const QString& state = {});

    /// Whether a long page, unrolled for its whole picture, shows all it draws by itself beyond what `settle` awaits.
    std::function<bool()> wholePageIsDrawn;
};
