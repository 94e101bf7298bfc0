#pragma once

#include "platform/Keychain.h"

#include <QObject>

/// The module's entry point.
class KeychainModule : public QObject, public Keychain {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "example.quillmark.Keychain/1")
    Q_INTERFACES(Keychain)

public:
    QByteArray sealingKey(const QByteArray& newKey) override;
};
