#include "keychain/KeychainModule.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace {

using Outcome = Keychain::Outcome;

constexpr auto secretService = "org.freedesktop.secrets";

// Nothing can go on without the keychain's answer.
QKeychain::Error run(QKeychain::Job& job)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    job.setAutoDelete(false);
    job.setKey("account-store");
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error();
}

/// Whether the session bus has a secret service, running or to be started. A bus that cannot be reached, or cannot
/// tell, has failed: only a bus that answers can say that the session has no keychain.
Outcome secretServiceOnTheBus()
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!QDBusConnection::sessionBus().isConnected() || !bus)
        return Outcome::Failed;
    if (bus->isServiceRegistered(secretService))
        return Outcome::Found;
    const QDBusReply<QStringList> startable = bus->call("ListActivatableNames");
    if (!startable.isValid())
        return Outcome::Failed;
    return startable.value().contains(secretService) ? Outcome::Found : Outcome::Absent;
}

Outcome outcomeOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return Outcome::Found;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return Outcome::Absent;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return Outcome::Locked;
    default:
        return Outcome::Failed;
    }
}

} // namespace

Keychain::Answer KeychainModule::sealingKey(const QByteArray& newKey)
{
    if (const Outcome service = secretServiceOnTheBus(); service != Outcome::Found)
        return {service, {}};

    QKeychain::ReadPasswordJob read("Quillmark");
    const QKeychain::Error readError = run(read);
    if (readError == QKeychain::NoError && read.binaryData().size() == newKey.size())
        return {Outcome::Found, read.binaryData()};
    if (readError != QKeychain::NoError && readError != QKeychain::EntryNotFound)
        return {outcomeOf(readError), {}};

    // A locked keychain also says that it holds nothing; then the new key cannot be stored either.
    QKeychain::WritePasswordJob write("Quillmark");
    write.setBinaryData(newKey);
    if (const Outcome written = outcomeOf(run(write)); written != Outcome::Found)
        return {written == Outcome::Absent ? Outcome::Failed : written, {}};
    return {readError == QKeychain::NoError ? Outcome::Replaced : Outcome::Found, newKey};
}
