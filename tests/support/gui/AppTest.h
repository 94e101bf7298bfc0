#pragma once

#include "app/Routes.h"
#include "launch/AppDelegate.h"
#include "support/ServiceTest.h"
#include "support/gui/Gui.h"
#include "ui/KWNavigationController.h"

/// The real application, without animations, against the demo service. Nothing runs until a test launches it.
///
///     TEST_F(ExamListTest, OpensFromTheHomePage)
///     {
///         launchSignedIn();
///         gui::clickText("更多考试动态");
///         EXPECT_THAT(gui::texts(top<KWScoreQueryViewController>()), Contains("查看成绩单"));
///     }
class AppTest : public ServiceTest {
protected:
    explicit AppTest(demo::Options options = {});
    ~AppTest() override;

    /// Starts the application on what the device has stored, and lets it settle. A running one quits first, so
    /// launching again is a restart.
    void launch(const Json& notification = {});
    /// The same on a device where this parent is signed in. The start-up's requests are forgotten.
    void launchSignedIn(const demo::Login& login = demo::sample::parent);
    /// Fills in the login screen and presses its button.
    void signInByClicks(const demo::Login& login = demo::sample::parent);
    /// What the settings screen's exit button does.
    void signOut();
    void quit();

    /// Waits until requests, notices and pictures have arrived and are laid out, or until `Fault::hang` holds a reply
    /// back.
    void settle();

    /// The login window's stack while that is up, and otherwise the selected tab's.
    KWNavigationController* stack() const;
    KWViewController* topScreen() const { return stack()->topViewController(); }

    /// The top screen, settled. Fails the test unless it is of that class.
    template<class Screen>
    Screen* top(gui::Where where = gui::Where::current())
    {
        return static_cast<Screen*>(awaitTop(gui::isA<Screen>(), Screen::staticMetaObject.className(), where));
    }

    /// Pushes a screen without its way in, and lets it settle.
    template<class Screen>
    Screen* open(Screen* screen)
    {
        stack()->pushViewController(screen);
        settle();
        return screen;
    }

    /// These two click the tab and the top screen's back button.
    void selectTab(Routes::Tab tab);
    void goBack();
    /// Waits for an alert, presses its confirm button and returns its message.
    QString confirmAlert(gui::Where where = gui::Where::current());

    gui::ToastRecorder toasts;
    std::unique_ptr<AppDelegate> app;
    /// Whether a first launch begins with the tutorial pages, as it does for a parent.
    bool showsTutorial = false;

private:
    KWViewController* awaitTop(const gui::Match& matches, const QString& className, const gui::Where& where);
};
