#pragma once

#include <QString>

#include <functional>

#include <optional>

class QObject;

/// Seals passwords and cookies for storage, under a random key that the desktop's keychain holds. On a system without
/// a keychain, or with the data moved by `QUILLMARK_HOME`, the key lies in a file that only its owner can read. While
/// a keychain fails, there is no key: nothing is sealed or unsealed, and no key is written.
namespace secrets {

/// Starts asking the keychain for the key on a thread of its own, where waiting on the session bus holds nothing up,
/// and runs `ready` on the main thread once the answer is in: then sealing and unsealing wait for nothing. Where no
/// keychain is asked, or the key is known, `ready` runs at once. It is dropped when `context` is destroyed first.
void prepare(const QObject* context, std::function<void()> ready);

/// Printable text, different on every call. Absent while the keychain fails.
std::optional<QString> seal(const QByteArray& secret);
/// Absent when the text was altered or sealed under another key, or while the keychain fails.
std::optional<QByteArray> unseal(const QString& sealed);

} // namespace secrets
