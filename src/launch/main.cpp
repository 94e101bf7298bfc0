#include "app/AppConfig.h"
#include "launch/Allocator.h"
#include "launch/AppDelegate.h"
#include "me/view/KWAdvertisementService.h"
#include "platform/DataFolderLock.h"
#include "ui/QtTranslation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/eventfd.h>

namespace {

/// Turns Ctrl-C and a shutdown into an ordinary quit, which writes the account store.
void quitOnSignals()
{
    static const int raised = eventfd(0, EFD_CLOEXEC);
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, [](int) { eventfd_write(raised, 1); });
    QObject::connect(new QSocketNotifier(raised, QSocketNotifier::Read, qApp), &QSocketNotifier::activated, qApp,
                     &QCoreApplication::quit);
}

/// Said where it can be read: on the terminal, and in a window where there is a screen for one.
void tellAlreadyRunning()
{
    constexpr auto text = "Quillmark 已在运行";
    std::fprintf(stderr, "%s\n", text);
    if (const QString platform = QGuiApplication::platformName(); platform != u"offscreen" && platform != u"minimal")
        QMessageBox::information(nullptr, "Quillmark", text);
}

} // namespace

int main(int argc, char** argv)
{
    allocator::setUp();
    // The web engine is loaded with the first page, but needs this before the application is made.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(AppConfig::version());
    QApplication::setDesktopFileName("quillmark");
    installQtTranslation();

    const QCommandLineOption notification("notification", R"(Start as from a tapped notification: '{"mode":3}'.)",
                                          "json");
    QCommandLineParser parser;
    parser.setApplicationDescription("Quillmark for parents");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(notification);
    parser.process(application);

    const Json payload = Json::parse(parser.value(notification).toUtf8());
    if (parser.isSet(notification) && !payload.isObject()) {
        qCritical("--notification takes a JSON object");
        return EXIT_FAILURE;
    }

    quitOnSignals();
    const DataFolderLock lock;
    if (lock.isTakenByAnotherCopy()) {
        tellAlreadyRunning();
        return EXIT_FAILURE;
    }
    // The advertisement's picture is the slowest part of a launch that shows it.
    KWAdvertisementService::startLoading();
    const AppDelegate delegate(payload);
    return QApplication::exec();
}
