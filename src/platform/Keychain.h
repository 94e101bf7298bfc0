#pragma once

#include <QByteArray>
#include <QtPlugin>

/// The interface of the module that holds the desktop's keychain. The keychain is only asked for the sealing key, when
/// a secret is first sealed or unsealed, so the module is loaded then instead of with every start-up.
class Keychain {
public:
    enum class Outcome {
        /// `key` is the key that the keychain holds, or the new one once it is stored.
        Found,
        /// What the keychain held under the application's name was no key of that size; it now holds `key`, the new
        /// one. Whatever was sealed before cannot be unsealed.
        Replaced,
        /// The session has no keychain at all: its bus answers, and no secret service runs or can be started there.
        Absent,
        /// The keychain is locked, or refused to give or keep the key. Nothing was stored.
        Locked,
        /// The bus or the keychain could not be reached, or failed this time. Nothing was stored.
        Failed,
    };
    struct Answer {
        Outcome outcome = Outcome::Failed;
        QByteArray key;
    };

    virtual ~Keychain() = default;

    /// The key that the keychain holds. When it holds none, or something else than a key of `newKey`'s size, it is
    /// given `newKey`, which is returned once stored.
    virtual Answer sealingKey(const QByteArray& newKey) = 0;

    /// Loads the module on the first call. Null when it cannot be loaded.
    static Keychain* instance();
};

Q_DECLARE_INTERFACE(Keychain, "example.quillmark.Keychain/3")
