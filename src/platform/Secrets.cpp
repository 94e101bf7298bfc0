#include "platform/Secrets.h"

#include "platform/Keychain.h"
#include "platform/Modules.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <array>
#include <chrono>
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

/// How long the main thread waits for the keychain's answer before the run goes on without it. One that answers
/// later, as after a desktop's prompt to unlock it, is still used.
constexpr std::chrono::seconds patience{10};

/// Whether the key is asked of the desktop's keychain. Otherwise it lies in a file.
bool hasKeychain()
{
    return !paths::isRelocated() && !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

/// What looking for the key found.
struct Lookup {
    /// Absent when the keychain failed: then nothing is written, and what was sealed under its key stays as it is.
    std::optional<QByteArray> key;
    /// The file's key, where the keychain holds another: what was sealed before may be sealed under it.
    QByteArray earlierKey;
    std::optional<Trouble> trouble;
};

std::optional<Trouble> troubleOf(Keychain::Outcome outcome)
{
    switch (outcome) {
    case Keychain::Outcome::Found:
    case Keychain::Outcome::Absent:
        return std::nullopt;
    case Keychain::Outcome::Replaced:
        return Trouble::Replaced;
    case Keychain::Outcome::Locked:
        return Trouble::Locked;
    case Keychain::Outcome::Failed:
        break;
    }
    return Trouble::Unreachable;
}

/// The keychain is asked first, even where a file holds a key. One that holds no key yet is given the file's, so that
/// nothing sealed under it is lost. A file key is made only where the session has no keychain.
Lookup loadKey(const QString& path)
{
    const QByteArray stored = paths::read(path);
    const QByteArray fileKey = stored.size() == keySize ? stored : QByteArray();
    if (hasKeychain()) {
        // A keychain that the application should have but cannot load is a failure, not a system without one.
        Keychain* keychain = Keychain::instance();
        const Keychain::Answer answer =
            keychain ? keychain->sealingKey(fileKey.isEmpty() ? randomBytes(keySize) : fileKey) : Keychain::Answer();
        if (answer.outcome != Keychain::Outcome::Absent) {
            if (!answer.key.isEmpty() && answer.key.size() != keySize)
                return {std::nullopt, {}, Trouble::Unreachable};
            if (answer.key.isEmpty())
                return {std::nullopt, {}, troubleOf(answer.outcome)};
            return {answer.key, fileKey != answer.key ? fileKey : QByteArray(), troubleOf(answer.outcome)};
        }
    }
    if (!fileKey.isEmpty())
        return {fileKey, {}, {}};
    const QByteArray key = randomBytes(keySize);
    if (!paths::writeAtomically(path, key))
        qWarning("The sealing key could not be stored; the sign-in will not outlast this run");
    return {key, {}, {}};
}

QString keyPath()
{
    return paths::preferences() + "/sealing.key";
}

/// Every ask of the keychain runs on one thread, which lives as long as the application: the keychain's libraries
/// keep what they hold of the bus with the thread that asked first, and answer there only while its event loop runs.
/// Main thread only.
class KeychainThread {
public:
    /// `answered` runs on the main thread with the lookup once it is in.
    static std::shared_future<Lookup> ask(const QString& path, std::function<void(const Lookup&)> answered)
    {
        auto promise = std::make_shared<std::promise<Lookup>>();
        std::shared_future<Lookup> lookup = promise->get_future().share();
        KeychainThread*& keychain = shared();
        if (!keychain && QCoreApplication::instance()) {
            keychain = new KeychainThread;
            qAddPostRoutine(&KeychainThread::end);
        }
        if (keychain) {
            QMetaObject::invokeMethod(&keychain->context, [path, promise, answered = std::move(answered)] {
                Lookup found = loadKey(path);
                promise->set_value(found);
                QMetaObject::invokeMethod(
                    qApp, [answered, found = std::move(found)] { answered(found); }, Qt::QueuedConnection);
            });
        } else {
            promise->set_value(loadKey(path));
            answered(lookup.get());
        }
        return lookup;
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

/// The keychain's answers in this run, by the path of the key's file. Main thread only.
class Keys {
public:
    static Keys& shared()
    {
        static Keys keys;
        return keys;
    }

    /// The key, waiting for the keychain's answer for a while at most, and never again once it has not answered in
    /// time; then it is asked again only on the side, so that an answer to come is used.
    std::optional<Lookup> key(const QString& path)
    {
        if (const auto known = found.constFind(path); known != found.cend())
            return *known;
        if (!hasKeychain()) {
            settle(path, loadKey(path));
        } else {
            ask(path);
            if (unanswered.contains(path))
                return std::nullopt;
            const std::shared_future<Lookup> lookup = asking.value(path);
            if (lookup.wait_for(patience) == std::future_status::timeout) {
                giveUp(path);
                return std::nullopt;
            }
            settle(path, lookup.get());
        }
        const auto known = found.constFind(path);
        return known != found.cend() ? std::optional(*known) : std::nullopt;
    }

    void prepare(const QString& path, std::function<void()> ready)
    {
        if (!hasKeychain() || found.contains(path) || unanswered.contains(path))
            return ready();
        waiting[path].append(std::move(ready));
        ask(path);
        if (waiting.contains(path) && QCoreApplication::instance())
            QTimer::singleShot(patience, QCoreApplication::instance(), [this, path] {
                if (asking.contains(path) && waiting.contains(path))
                    giveUp(path);
            });
    }

    /// Asks the keychain on its thread, unless it is being asked already.
    void ask(const QString& path)
    {
        if (!asking.contains(path))
            asking.insert(path,
                          KeychainThread::ask(path, [this, path](const Lookup& lookup) { settle(path, lookup); }));
    }

    /// Starts asking where the session has a keychain and its answer is yet to come.
    void askEarly(const QString& path)
    {
        if (hasKeychain() && !found.contains(path) && !unanswered.contains(path))
            ask(path);
    }

    /// A trouble that came before anybody listened is told to the first listener.
    void addListener(const QObject* context, std::function<void(Trouble)> tell)
    {
        listeners.append({QPointer(context), std::move(tell)});
        for (int trouble = 0; trouble < int(unheard.size()); ++trouble) {
            if (std::exchange(unheard[trouble], false))
                this->tell(Trouble(trouble));
        }
    }

private:
    /// Takes in an answer, which may come twice: once to the thread that waited for it, and once queued.
    void settle(const QString& path, const Lookup& lookup)
    {
        if (const auto ask = asking.constFind(path);
            ask != asking.cend() && ask->wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            asking.erase(ask);
        if (lookup.key) {
            found.insert(path, lookup);
            unanswered.remove(path);
        }
        if (std::exchange(isFailing, !lookup.key) != !lookup.key && !lookup.key)
            qWarning("The keychain failed; nothing is sealed or unsealed until it answers");
        if (lookup.trouble)
            tell(*lookup.trouble);
        runWaiting(path);
    }

    void giveUp(const QString& path)
    {
        if (std::exchange(isFailing, true) != true)
            qWarning("The keychain did not answer; nothing is sealed or unsealed until it does");
        unanswered.insert(path);
        tell(Trouble::Unreachable);
        runWaiting(path);
    }

    void runWaiting(const QString& path)
    {
        for (const std::function<void()>& ready : waiting.take(path))
            ready();
    }

    void tell(Trouble trouble)
    {
        listeners.removeIf([](const auto& listener) { return !listener.first; });
        if (listeners.isEmpty()) {
            unheard[static_cast<int>(trouble)] = !told[static_cast<int>(trouble)];
            return;
        }
        if (std::exchange(told[static_cast<int>(trouble)], true))
            return;
        for (const auto& [context, tellListener] : std::as_const(listeners))
            tellListener(trouble);
    }

    QHash<QString, Lookup> found;
    QHash<QString, std::shared_future<Lookup>> asking;
    /// Folders whose keychain did not answer in time: the main thread does not wait for it again in this run.
    QSet<QString> unanswered;
    QHash<QString, QList<std::function<void()>>> waiting;
    QList<std::pair<QPointer<const QObject>, std::function<void(Trouble)>>> listeners;
    std::array<bool, 3> told{};
    std::array<bool, 3> unheard{};
    bool isFailing = false;
};

void initialiseSodium()
{
    if (sodium_init() < 0)
        qFatal("libsodium cannot be initialised");
}

std::optional<Lookup> key()
{
    initialiseSodium();
    return Keys::shared().key(keyPath());
}

} // namespace

void startAsking()
{
    initialiseSodium();
    Keys::shared().askEarly(keyPath());
}

void onTrouble(const QObject* context, std::function<void(Trouble)> tell)
{
    Keys::shared().addListener(context, std::move(tell));
}

void prepare(const QObject* context, std::function<void()> ready)
{
    initialiseSodium();
    Keys::shared().prepare(keyPath(), [context = QPointer(context), ready = std::move(ready)] {
        if (context)
            ready();
    });
}

std::optional<QString> seal(const QByteArray& secret)
{
    const std::optional<Lookup> sealingKey = key();
    if (!sealingKey)
        return std::nullopt;
    const QByteArray nonce = randomBytes(nonceSize);
    QByteArray box(secret.size() + tagSize, Qt::Uninitialized);
    crypto_secretbox_easy(bytes(box), bytes(secret), secret.size(), bytes(nonce), bytes(*sealingKey->key));
    return QString::fromLatin1((nonce + box).toBase64());
}

std::optional<QByteArray> unseal(const QString& sealed)
{
    const QByteArray stored = QByteArray::fromBase64(sealed.toLatin1());
    if (stored.size() < nonceSize + tagSize)
        return std::nullopt;
    const std::optional<Lookup> sealingKey = key();
    if (!sealingKey)
        return std::nullopt;
    // What was sealed before the keychain held its key may lie under the file's.
    for (const QByteArray& candidate : {*sealingKey->key, sealingKey->earlierKey}) {
        if (candidate.isEmpty())
            continue;
        const QByteArray box = stored.sliced(nonceSize);
        QByteArray secret(box.size() - tagSize, Qt::Uninitialized);
        if (crypto_secretbox_open_easy(bytes(secret), bytes(box), box.size(), bytes(stored), bytes(candidate)) == 0)
            return secret;
    }
    return std::nullopt;
}

} // namespace secrets

Keychain* Keychain::instance()
{
    static Keychain* const keychain = modules::load<Keychain>(
        "quillmark-keychain", "The keychain cannot be reached, so nothing is sealed or unsealed in this run:");
    return keychain;
}
