#include "platform/Secrets.h"

#include "platform/Keychain.h"
#include "platform/Modules.h"
#include "platform/Paths.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>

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

Keychain::Answer askKeychain()
{
    if (paths::isRelocated() || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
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

/// A key is kept for the run. A failure is not, so that a keychain that comes back is used, unless asking took so
/// long that asking again would stall every store of the account.
std::optional<QByteArray> key()
{
    constexpr qint64 slowAsk = 5000;
    static QHash<QString, QByteArray> keys;
    static QSet<QString> unanswered;
    static bool isFailing = false;
    if (sodium_init() < 0)
        qFatal("libsodium cannot be initialised");
    const QString path = paths::preferences() + "/sealing.key";
    if (const auto found = keys.constFind(path); found != keys.cend())
        return *found;
    if (unanswered.contains(path))
        return std::nullopt;

    QElapsedTimer asking;
    asking.start();
    const std::optional<QByteArray> loaded = loadKey(path);
    if (loaded)
        keys.insert(path, *loaded);
    else if (asking.elapsed() > slowAsk)
        unanswered.insert(path);
    if (std::exchange(isFailing, !loaded) != !loaded && !loaded)
        qWarning("The keychain failed; nothing is sealed or unsealed until it answers");
    return loaded;
}

} // namespace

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
