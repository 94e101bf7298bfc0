#pragma once

#include <QByteArray>
#include <QtPlugin>

/// The interface of the module that holds the desktop's keychain. The keychain is only asked for the sealing key, the
/// first time that a secret is sealed or unsealed, so the module is loaded then instead of with every start-up.
class Keychain {
public:
    virtual ~Keychain() = default;

    /// The key that the keychain holds. When it certainly holds none, it is given `newKey`, which is returned once it
    /// is stored. Empty when the keychain cannot tell or cannot store it.
    virtual QByteArray sealingKey(const QByteArray& newKey) = 0;

    /// Loads the module on the first call. Null when it cannot be loaded.
    static Keychain* instance();
};

Q_DECLARE_INTERFACE(Keychain, "example.quillmark.Keychain/1")
