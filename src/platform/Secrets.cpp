#include "platform/Secrets.h"

#include "platform/Keychain.h"
#include "platform/Modules.h"
#include "platform/Paths.h"

#include <QHash>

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

QByteArray keyFromKeychain()
{
    if (paths::isRelocated() || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return {};
    Keychain* keychain = Keychain::instance();
    return keychain ? keychain->sealingKey(randomBytes(keySize)) : QByteArray();
}

QByteArray loadKey(const QString& path)
{
    if (const QByteArray key = paths::read(path); key.size() == keySize)
        return key;
    if (const QByteArray key = keyFromKeychain(); key.size() == keySize)
        return key;
    const QByteArray key = randomBytes(keySize);
    if (!paths::writeAtomically(path, key))
        qWarning("The sealing key could not be stored; the sign-in will not outlast this run");
    return key;
}

const QByteArray key()
{
    static QHash<QString, QByteArray> keys;
    if (sodium_init() < 0)
        qFatal("libsodium cannot be initialised");
    const QString path = paths::preferences() + "/sealing.key";
    if (!keys.contains(path))
        keys.insert(path, loadKey(path));
    return keys.value(path);
}

} // namespace

QString seal(const QByteArray& secret)
{
    const QByteArray sealingKey = key();
    const QByteArray nonce = randomBytes(nonceSize);
    QByteArray box(secret.size() + tagSize, Qt::Uninitialized);
    crypto_secretbox_easy(bytes(box), bytes(secret), secret.size(), bytes(nonce), bytes(sealingKey));
    return QString::fromLatin1((nonce + box).toBase64());
}

std::optional<QByteArray> unseal(const QString& sealed)
{
    const QByteArray stored = QByteArray::fromBase64(sealed.toLatin1());
    if (stored.size() < nonceSize + tagSize)
        return std::nullopt;
    const QByteArray box = stored.sliced(nonceSize);
    QByteArray secret(box.size() - tagSize, Qt::Uninitialized);
    if (crypto_secretbox_open_easy(bytes(secret), bytes(box), box.size(), bytes(stored), bytes(key())) != 0)
        return std::nullopt;
    return secret;
}

} // namespace secrets

Keychain* Keychain::instance()
{
    static Keychain* const keychain = modules::load<Keychain>(
        "quillmark-keychain", "The keychain cannot be reached, so the sealing key lies in a file:");
    return keychain;
}
