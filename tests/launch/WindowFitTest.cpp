#include "me/view/KWPersonalCenterViewController.h"
#include "support/gui/AppTest.h"
#include "ui/Theme.h"

#include <QProcess>
#include <QScreen>

using namespace testing;

namespace {

constexpr auto onItsOwn = "QUILLMARK_WINDOW_FIT";

/// The application on the screen that this process was given.
using WindowFit = AppTest;

TEST_F(WindowFit, OnTheScreenOfThisProcess)
{
    if (!qEnvironmentVariableIsSet(onItsOwn))
        GTEST_SKIP() << "runs on a screen of its own, for WindowFit.LiesWithinTheScreenAtAnyScale";
    launchSignedIn();
    PhoneWindow& window = app->window;
    const QScreen* screen = window.screen();
    const QRect room = screen->availableGeometry();
    // The phone's size wherever a scale of 1 or more lets it fit, since Qt draws no window well below 1.
    const bool fitsAtOne = room.height() * screen->devicePixelRatio() >= theme::screenHeight + 32;
    EXPECT_GE(screen->devicePixelRatio(), 1);
    EXPECT_EQ(window.width(), theme::screenWidth);
    EXPECT_EQ(window.height(), fitsAtOne ? theme::screenHeight : room.height() - 32);
    EXPECT_TRUE(room.contains(window.frameGeometry()));
    QWidget* meTab = gui::find("meTab");
    EXPECT_TRUE(room.contains(QRect(meTab->mapToGlobal(QPoint()), meTab->size())));
    gui::click("meTab");
    top<KWPersonalCenterViewController>();
}

TEST(WindowFitting, LiesWithinTheScreenAtAnyScale)
{
    struct Case {
        const char* screen;
        const char* scale;
    };
    // The screen in pixels: one that the window fits at scale 2, two too low for it at the scale asked for, and one
    // lower than the window at scale 1.
    for (const auto& [screen, scale] :
         {Case{"1600x1600", "2"}, Case{"800x1200", "2"}, Case{"800x1000", "3"}, Case{"1024x600", "1"}}) {
        SCOPED_TRACE(std::string(screen) + " at " + scale);
        QProcess test;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(onItsOwn, "1");
        environment.insert("QUILLMARK_TEST_SCREEN", screen);
        environment.insert("QT_SCALE_FACTOR", scale);
        test.setProcessEnvironment(environment);
        test.setProcessChannelMode(QProcess::MergedChannels);
        test.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=WindowFit.OnTheScreenOfThisProcess"});
        ASSERT_TRUE(test.waitForFinished(120'000));
        const QString output = QString::fromUtf8(test.readAll());
        EXPECT_EQ(test.exitCode(), 0) << output.toStdString();
        EXPECT_THAT(output.toStdString(), HasSubstr("[  PASSED  ] 1 test")) << output.toStdString();
    }
}

} // namespace
