/*
 * Gives tests a way to wait on the Qt event loop, a record of what is logged, and readable values
 * in failure messages. Waiting polls a condition inside a nested loop, so timers, replies and
 * paints go on meanwhile. A Qt message handler is a plain function without an object, so logged
 * lines go to one list shared by the recorders and guarded by a mutex.
 */
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QMutex>
#include <QRegularExpression>
#include <QTimer>

void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* stream)
{
    *stream << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const Json& json, std::ostream* stream)
{
    *stream << json.serialized().toStdString();
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience)
{
    bool holds = condition();
    if (holds)
        return true;

    QEventLoop loop;
    QTimer poll;
    // The deadline starts when the lambda is made. The condition is asked before the deadline, so
    // one that comes true on the very last poll still counts.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&, deadline = QDeadlineTimer(patience)] {
        holds = condition();
        if (holds || deadline.hasExpired()) {
            poll.stop();
            loop.quit();
        }
    });
    poll.start(2ms);
    loop.exec();
    return holds;
}

void drainEvents()
{
    QCoreApplication::processEvents();
    // processEvents() may leave deferred deletions queued, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Json json(const QByteArray& text)
{
    const Json parsed = Json::parse(text);
    // A null result counts as a typing error unless the text is exactly "null".
    EXPECT_TRUE(!parsed.isNull() || text == "null") << "not JSON: " << text.toStdString();
    return parsed;
}

namespace {

QMutex logMutex;
QStringList logged;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    const QMutexLocker lock(&logMutex);
    logged.append(message);
}

} // namespace

LogRecorder::LogRecorder()
    : previous(qInstallMessageHandler(recordMessage))
{
    QLoggingCategory::setFilterRules("quillmark.*=true");
}

LogRecorder::~LogRecorder()
{
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(previous);
    // The list is emptied only after the handler is replaced, so the next recorder starts with no
    // lines.
    const QMutexLocker lock(&logMutex);
    logged.clear();
}

QStringList LogRecorder::lines() const
{
    const QMutexLocker lock(&logMutex);
    return logged;
}

QStringList LogRecorder::events() const
{
    // The line "event click_share type=qq" becomes "click_share type=qq"; lines without the prefix
    // are dropped.
    static const QRegularExpression prefix("^event ");
    return lines().filter(prefix).replaceInStrings(prefix, {});
}
