/*
 * Follows the way into the application, from the tutorial through the login form to the tab bar,
 * and shows the form with its history, while loading, after a refusal and in a development build.
 */
#include "Tour.h"

#include "account/view/KWAnonymousView.h"
#include "account/view/KWLoginViewController.h"

TEST_F(Tour, FirstLaunch)
{
    showsTutorial = true;
    launch();
    for (const char* page : {"scores", "reports", "practice"}) {
        pictureWindow("KWTutorialView", page);
        gui::click("nextButton");
    }
    picture<KWLoginViewController>();
    signInByClicks();
    pictureWindow("KWTabBarController");
}

TEST_F(Tour, Login)
{
    launchSignedIn(demo::sample::otherParent);
    signOut();
    signInByClicks();
    signOut();
    gui::click("pullButton");
    picture<KWLoginViewController>("history");
    // Closes the history again, so that it does not cover the form.
    gui::click("pullButton");

    // The refusal is held back until release(), which leaves time to picture the loading state.
    service.once("/v1/user/user-session").failWith(KWReplyCode::wrongPassword).hang();
    gui::click("loginButton");
    picture<KWLoginViewController>("loading");
    service.release();
    picture<KWLoginViewController>("refused");
    confirmAlert();

    // A development build offers the switch between the service's environments under the login form.
    qputenv("QUILLMARK_DEVELOPMENT", "1");
    launch();
    // The variable belongs to the whole process and would reach the tests that follow.
    qunsetenv("QUILLMARK_DEVELOPMENT");
    gui::find<KWAnonymousView>();
    picture<KWLoginViewController>("development");
}
