#include "platform/Secrets.h"

#include "platform/Keychain.h"
#include "platform/Modules.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QThread>

#include <future>

#include <sodium.h>

namespace secrets {
namespace {

constexpr qsizetype keySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype tagSize = crypto_secretbox_MACBYTES;

uchar* bytes(QByteArray& array)
{
    return reinterpret_cast<uchar*>(array.data());
}

const uchar* bytes(const QByteArray& array)
{
    return reinterpret_cast<const uchar*>(array.constData());
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray random(size, Qt::Uninitialized);
    randombytes_buf(random.data(), size);
    return random;
}

/// Whether the key is asked of the desktop's keychain. Otherwise it lies in a file.
bool hasKeychain()
{
    return !paths::isRelocated() && !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

Keychain::Answer askKeychain()
{
    if (!hasKeychain())
        return {Keychain::Outcome::Absent, {}};
    // A keychain that the application should have but cannot reach is a failure, not a system without one.
    Keychain* keychain = Keychain::instance();
    return keychain ? keychain->sealingKey(randomBytes(keySize)) : Keychain::Answer();
}

/// Absent when the keychain failed: then nothing is written, and what was sealed under its key stays as it is.
std::optional<QByteArray> loadKey(const QString& path)
{
    if (const QByteArray key = paths::read(path); key.size() == keySize)
        return key;
    const Keychain::Answer answer = askKeychain();
    if (answer.outcome == Keychain::Outcome::Found && answer.key.size() == keySize)
        return answer.key;
    if (answer.outcome != Keychain::Outcome::Absent)
        return std::nullopt;
    const QByteArray key = randomBytes(keySize);
    if (!paths::writeAtomically(path, key))
        qWarning("The sealing key could not be stored; the sign-in will not outlast this run");
    return key;
}

QString keyPath()
{
    return paths::preferences() + "/sealing.key";
}

/// What loading the key found, and how long it took.
struct Lookup {
    std::optional<QByteArray> key;
    qint64 milliseconds = 0;
};

Lookup lookUp(const QString& path)
{
    QElapsedTimer asking;
    asking.start();
    std::optional<QByteArray> key = loadKey(path);
    return {std::move(key), asking.elapsed()};
}

/// Every ask of the keychain runs on one thread, which lives as long as the application: the keychain's libraries
/// keep what they hold of the bus with the thread that asked first, and answer there only while its event loop runs.
/// Main thread only.
class KeychainThread {
public:
    /// `answered` runs on the main thread once the lookup's answer is in.
    static std::future<Lookup> ask(const QString& path, std::function<void()> answered = {})
    {
        auto promise = std::make_shared<std::promise<Lookup>>();
        std::future<Lookup> lookup = promise->get_future();
        KeychainThread*& keychain = shared();
        if (!keychain && QCoreApplication::instance()) {
            keychain = new KeychainThread;
            qAddPostRoutine(&KeychainThread::end);
        }
        if (keychain) {
            QMetaObject::invokeMethod(&keychain->context, [path, promise, answered = std::move(answered)] {
                promise->set_value(lookUp(path));
                if (answered)
                    QMetaObject::invokeMethod(qApp, answered, Qt::QueuedConnection);
            });
        } else {
            promise->set_value(lookUp(path));
            if (answered)
                answered();
        }
        return lookup;
    }

    /// Runs `work` on the main thread once every ask made before it is answered.
    static void afterTheAsks(std::function<void()> work)
    {
        if (KeychainThread* keychain = shared())
            QMetaObject::invokeMethod(&keychain->context, [work = std::move(work)] {
                QMetaObject::invokeMethod(qApp, work, Qt::QueuedConnection);
            });
        else
            work();
    }

private:
    KeychainThread()
    {
        thread.setObjectName("keychain");
        context.moveToThread(&thread);
        thread.start();
    }

    static KeychainThread*& shared()
    {
        static KeychainThread* keychain = nullptr;
        return keychain;
    }

    /// Waits for an ask under way, so that the thread is not cut off inside the keychain's libraries as they are torn
    /// down.
    static void end()
    {
        if (KeychainThread* keychain = std::exchange(shared(), nullptr)) {
            keychain->thread.quit();
            keychain->thread.wait();
            delete keychain;
        }
    }

    QThread thread;
    QObject context;
};

/// The look-up that `prepare` started and that no secret has used yet. Main thread only.
struct Pending {
    QString path;
    std::future<Lookup> lookup;
};

std::optional<Pending>& pending()
{
    static std::optional<Pending> started;
    return started;
}

/// Asks the keychain's thread, where there is a keychain to ask, and waits for the answer.
Lookup lookUpAndWait(const QString& path)
{
    return hasKeychain() ? KeychainThread::ask(path).get() : lookUp(path);
}

/// The keys found in this run, by the path of their file, and the data folders whose keychain did not answer in time.
struct Kept {
    QHash<QString, QByteArray> keys;
    QSet<QString> unanswered;
    bool isFailing = false;
};

Kept& kept()
{
    static Kept found;
    return found;
}

/// A key is kept for the run. A failure is not, so that a keychain that comes back is used, unless asking took so
/// long that asking again would stall every store of the account.
std::optional<QByteArray> key()
{
    constexpr qint64 slowAsk = 5000;
    if (sodium_init() < 0)
        qFatal("libsodium cannot be initialised");
    Kept& run = kept();
    const QString path = keyPath();
    // A look-up started for another data folder is of no use here, but is done with all the same.
    std::optional<Pending> started = std::exchange(pending(), std::nullopt);
    std::optional<Lookup> prepared;
    if (started)
        prepared = started->lookup.get();
    if (started && started->path != path)
        prepared.reset();
    if (const auto found = run.keys.constFind(path); found != run.keys.cend())
        return *found;
    if (run.unanswered.contains(path))
        return std::nullopt;

    const Lookup lookup = prepared ? *std::move(prepared) : lookUpAndWait(path);
    const std::optional<QByteArray>& loaded = lookup.key;
    if (loaded)
        run.keys.insert(path, *loaded);
    else if (lookup.milliseconds > slowAsk)
        run.unanswered.insert(path);
    if (std::exchange(run.isFailing, !loaded) != !loaded && !loaded)
        qWarning("The keychain failed; nothing is sealed or unsealed until it answers");
    return loaded;
}

} // namespace

void prepare(const QObject* context, std::function<void()> ready)
{
    if (sodium_init() < 0)
        qFatal("libsodium cannot be initialised");
    const auto whileAlive = [context = QPointer(context), ready = std::move(ready)] {
        if (context)
            ready();
    };
    const QString path = keyPath();
    if (!hasKeychain() || kept().keys.contains(path) || kept().unanswered.contains(path))
        return whileAlive();
    if (pending())
        return KeychainThread::afterTheAsks(whileAlive);
    pending() = Pending{path, KeychainThread::ask(path, whileAlive)};
}

std::optional<QString> seal(const QByteArray& secret)
{
    const std::optional<QByteArray> sealingKey = key();
    if (!sealingKey)
        return std::nullopt;
    const QByteArray nonce = randomBytes(nonceSize);
    QByteArray box(secret.size() + tagSize, Qt::Uninitialized);
    crypto_secretbox_easy(bytes(box), bytes(secret), secret.size(), bytes(nonce), bytes(*sealingKey));
    return QString::fromLatin1((nonce + box).toBase64());
}

std::optional<QByteArray> unseal(const QString& sealed)
{
    const QByteArray stored = QByteArray::fromBase64(sealed.toLatin1());
    if (stored.size() < nonceSize + tagSize)
        return std::nullopt;
    const std::optional<QByteArray> sealingKey = key();
    if (!sealingKey)
        return std::nullopt;
    const QByteArray box = stored.sliced(nonceSize);
    QByteArray secret(box.size() - tagSize, Qt::Uninitialized);
    if (crypto_secretbox_open_easy(bytes(secret), bytes(box), box.size(), bytes(stored), bytes(*sealingKey)) != 0)
        return std::nullopt;
    return secret;
}

} // namespace secrets

Keychain* Keychain::instance()
{
    static Keychain* const keychain = modules::load<Keychain>(
        "quillmark-keychain", "The keychain cannot be reached, so nothing is sealed or unsealed in this run:");
    return keychain;
}
