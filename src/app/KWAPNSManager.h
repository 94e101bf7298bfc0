#pragma once

#include <QString>

/// Keeps the device's push token.
class KWAPNSManager {
public:
    static KWAPNSManager& sharedInstance();

    /// The token of this run, else the one of the last run, else an empty text.
    QString currentToken() const;
    void setCurrentToken(const QString& newToken);

private:
    KWAPNSManager() = default;

    QString token;
};
