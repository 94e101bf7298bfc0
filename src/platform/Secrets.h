#pragma once

#include <QString>

#include <functional>

#include <optional>

class QObject;

/// Seals passwords and cookies for storage, under a random key that the desktop's keychain holds. Only where the
/// session offers no keychain at all (no session bus, or a bus without a secret service), or with the data moved by
/// `QUILLMARK_HOME`, does the key lie in a file that only its owner can read. While a keychain fails, there is no key:
/// nothing is sealed or unsealed, and no key is written.
namespace secrets {

/// Why the keychain gave no key, or gave a new one.
enum class Trouble {
    /// Its bus or its secret service could not be reached, or did not answer in time.
    Unreachable,
    /// It is locked, or refused the key.
    Locked,
    /// It held something else than a key under the application's name, and now holds a new key: what was sealed
    /// before is lost, and the next sign-in is kept.
    Replaced,
};

/// Runs `tell` on the main thread the first time in a run that the keychain gives each kind of trouble, for as long
/// as `context` lives. A trouble that came while nobody listened is told to the first listener that comes.
void onTrouble(const QObject* context, std::function<void(Trouble)> tell);

/// Starts asking the keychain for the key on a thread of its own, where the session has one and its answer is yet to
/// come, so that the answer may be in by the time a secret is first sealed or unsealed. Nothing waits for it here, and
/// nothing is sealed or unsealed before it is in, or before the keychain has been waited for long enough. Needs the
/// application object.
void startAsking();

/// Starts asking the keychain for the key on a thread of its own, where waiting on the session bus holds nothing up,
/// and runs `ready` on the main thread once the answer is in, or once the keychain has been waited for long enough:
/// then sealing and unsealing wait for nothing. Where no keychain is asked, or the key is known, `ready` runs at once.
/// It is dropped when `context` is destroyed first.
void prepare(const QObject* context, std::function<void()> ready);

/// Printable text, different on every call. Absent while the keychain fails.
std::optional<QString> seal(const QByteArray& secret);
/// Absent when the text was altered or sealed under another key, or while the keychain fails.
std::optional<QByteArray> unseal(const QString& sealed);

} // namespace secrets
