#include "app/AppConfig.h"
#include "app/KWDataStorage.h"
#include "launch/Allocator.h"
#include "launch/AppDelegate.h"
#include "launch/RunningCopy.h"
#include "me/view/KWAdvertisementService.h"
#include "platform/DataFolderLock.h"
#include "ui/FittingApplication.h"
#include "ui/QtTranslation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/eventfd.h>

namespace {

/// Turns Ctrl-C and a shutdown into an ordinary quit, which writes the account store. Gives the notifier, which a
/// window shown before the event loop runs connects to as well.
QSocketNotifier* quitOnSignals()
{
    static const int raised = eventfd(0, EFD_CLOEXEC);
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, [](int) { eventfd_write(raised, 1); });
    auto* termination = new QSocketNotifier(raised, QSocketNotifier::Read, qApp);
    QObject::connect(termination, &QSocketNotifier::activated, qApp, &QCoreApplication::quit);
    return termination;
}

/// Said when the copy that holds the folder does not answer, being stopped or stuck: on the terminal, and in a window
/// where there is a screen for one, which a signal closes as it would end the application.
void tellAlreadyRunning(QSocketNotifier* termination)
{
    constexpr auto text = "Quillmark 已在运行";
    std::fprintf(stderr, "%s\n", text);
    if (const QString platform = QGuiApplication::platformName(); platform == u"offscreen" || platform == u"minimal")
        return;
    QMessageBox box(QMessageBox::Information, "Quillmark", text);
    box.setObjectName("alreadyRunning");
    QObject::connect(termination, &QSocketNotifier::activated, &box, &QMessageBox::reject);
    box.exec();
}

/// Whatever keeps the data folder from this copy is said on the terminal at once, and in the window once it is up.
void tellWhyNothingIsSaved(const DataFolderLock& lock)
{
    if (lock.state() == DataFolderLock::State::NotAFile)
        std::fprintf(stderr, "%s is not a plain file; nothing is saved in this run\n",
                     qPrintable(DataFolderLock::path()));
    else if (lock.state() == DataFolderLock::State::CannotBeHeld)
        std::fprintf(stderr, "The data folder cannot hold %s; nothing is saved in this run\n",
                     qPrintable(DataFolderLock::path()));
    if (lock.state() != DataFolderLock::State::Held)
        KWDataStorage::announceRefusal();
}

/// Brings the window to the front as another start asked, out of the taskbar if it was minimised.
void raiseWindow(QWidget* window)
{
    if (!window)
        return;
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

int main(int argc, char** argv)
{
    allocator::setUp();
    // The web engine is loaded with the first page, but needs this before the application is made.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const FittingApplication application(argc, argv);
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
    parser.process(*qApp);

    const Json payload = Json::parse(parser.value(notification).toUtf8());
    if (parser.isSet(notification) && !payload.isObject()) {
        qCritical("--notification takes a JSON object");
        return EXIT_FAILURE;
    }

    QSocketNotifier* termination = quitOnSignals();
    const DataFolderLock lock;
    if (lock.isTakenByAnotherCopy()) {
        if (RunningCopy::askToRaise())
            return EXIT_SUCCESS;
        tellAlreadyRunning(termination);
        return EXIT_FAILURE;
    }
    // Listening before the window is built, so that a start meanwhile waits for the answer rather than failing.
    std::optional<RunningCopy> answering;
    const auto raise = [] { raiseWindow(PhoneWindow::keyWindow()); };
    if (lock.state() == DataFolderLock::State::Held)
        answering.emplace(raise);
    // The advertisement's picture is the slowest part of a launch that shows it.
    KWAdvertisementService::startLoading();
    const AppDelegate delegate(payload);
    tellWhyNothingIsSaved(lock);
    return QApplication::exec();
}
