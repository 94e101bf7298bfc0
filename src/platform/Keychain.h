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
        /// The session has no keychain at all: no secret service runs or can be started.
        Absent,
        /// There is one, but it failed this time: locked, refused, or no answer. Nothing was stored.
        Failed,
    };
    struct Answer {
        Outcome outcome = Outcome::Failed;
        QByteArray key;
    };

    virtual ~Keychain() = default;

    /// The key that the keychain holds. When it holds none, it is given `newKey`, which is returned once stored.
    virtual Answer sealingKey(const QByteArray& newKey) = 0;

    /// Loads the module on the first call. Null when it cannot be loaded.
    static Keychain* instance();
};

Q_DECLARE_INTERFACE(Keychain, "example.quillmark.Keychain/2")
