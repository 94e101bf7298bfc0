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

#ifdef __SANITIZE_ADDRESS__
// The web engine frees objects through their base type.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

// These keep their globals to the end, and Qt Network the remains of a request that the process's end cut short.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore\nleak:libfontconfig\nleak:libQt6Network\n";
}
#endif
