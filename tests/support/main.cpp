#include <QApplication>
#include <QTemporaryDir>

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

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "CST-8");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);

    testing::UnitTest::GetInstance()->listeners().Append(new FreshHome);
    return RUN_ALL_TESTS();
}
