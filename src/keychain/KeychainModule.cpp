#include "keychain/KeychainModule.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

// glib's headers name struct members `signals`, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <memory>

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

struct VariantUnref {
    void operator()(GVariant* value) const { g_variant_unref(value); }
};
struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using Variant = std::unique_ptr<GVariant, VariantUnref>;

/// The bus daemon's answer to a call of its own interface; null when it did not answer in that shape.
Variant askTheBus(GDBusConnection* bus, const char* method, GVariant* parameters, const char* answer)
{
    return Variant(g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                               "org.freedesktop.DBus", method, parameters, G_VARIANT_TYPE(answer),
                                               G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr));
}

using Connection = std::unique_ptr<GDBusConnection, ObjectUnref>;

/// The session's connection to its bus, which the keychain's library shares while it is held. A bus that goes away
/// fails the keychain's calls; glib's connection would otherwise end the whole process with it.
Connection sessionBus()
{
    Connection bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
    if (bus)
        g_dbus_connection_set_exit_on_close(bus.get(), FALSE);
    return bus;
}

/// Whether the session bus has a secret service, running or to be started. A bus that cannot be reached, or cannot
/// tell, has failed: only a bus that answers can say that the session has no keychain.
Outcome secretServiceOn(GDBusConnection* bus)
{
    if (!bus)
        return Outcome::Failed;
    const Variant running = askTheBus(bus, "NameHasOwner", g_variant_new("(s)", secretService), "(b)");
    if (!running)
        return Outcome::Failed;
    gboolean isRunning = FALSE;
    g_variant_get(running.get(), "(b)", &isRunning);
    if (isRunning)
        return Outcome::Found;
    const Variant startable = askTheBus(bus, "ListActivatableNames", nullptr, "(as)");
    if (!startable)
        return Outcome::Failed;
    const Variant names(g_variant_get_child_value(startable.get(), 0));
    for (gsize index = 0, count = g_variant_n_children(names.get()); index < count; ++index) {
        const Variant name(g_variant_get_child_value(names.get(), index));
        if (g_strcmp0(g_variant_get_string(name.get(), nullptr), secretService) == 0)
            return Outcome::Found;
    }
    return Outcome::Absent;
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
    const Connection bus = sessionBus();
    if (const Outcome service = secretServiceOn(bus.get()); service != Outcome::Found)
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
