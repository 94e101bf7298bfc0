/*
 * Declares the Qt plugin that answers with a stored key, or stores the given one.
 */
#pragma once

#include "platform/Keychain.h"

#include <QObject>

/// The module's entry point.
class KeychainModule : public QObject, public Keychain {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "example.quillmark.Keychain/3")
    Q_INTERFACES(Keychain)

public:
    Answer sealingKey(const QByteArray& newKey) override;
};
