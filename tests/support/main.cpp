#include "ui/FittingApplication.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gmock/gmock.h>

namespace {

/// Gives every test an empty data folder of its own.
class FreshHome : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        home.emplace();
        qputenv("QUILLMARK_HOME", home->path().toLocal8Bit());
    }

    // The last test's folder goes too: the listener itself is never destroyed.
    void OnTestEnd(const testing::TestInfo&) override { home.reset(); }

    std::optional<QTemporaryDir> home;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // One screen, in pixels: large enough for the window at the scales that the tests use, unless a test asks for
    // another with `QUILLMARK_TEST_SCREEN`, "800x1200".
    const QStringList size = qEnvironmentVariable("QUILLMARK_TEST_SCREEN", "1600x1600").split('x');
    QTemporaryFile screens(QDir::tempPath() + "/quillmark-screens-XXXXXX.json");
    const QJsonObject screen{{"name", "desktop"},
                             {"x", 0},
                             {"y", 0},
                             {"width", size.value(0).toInt()},
                             {"height", size.value(1).toInt()},
                             {"logicalDpi", 96},
                             {"logicalBaseDpi", 96}};
    if (!screens.open() || screens.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson()) < 0 ||
        !screens.flush())
        return EXIT_FAILURE;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "CST-8");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const FittingApplication application(argc, argv);

    testing::UnitTest::GetInstance()->listeners().Append(new FreshHome);
    return RUN_ALL_TESTS();
}
