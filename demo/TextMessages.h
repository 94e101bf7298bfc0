#pragma once

#include <QMap>
#include <QString>

#include <functional>

namespace demo {

/// The verification codes that the service "sends" to phones.
class TextMessages {
public:
    /// A new code, in place of any earlier one for that phone.
    void sendCode(const QString& phoneNumber);
    /// The phone's latest code; empty when it has none, or has used it.
    QString codeFor(const QString& phoneNumber) const { return codes.value(phoneNumber); }
    /// Whether the code is right, which uses it up.
    bool redeem(const QString& phoneNumber, const QString& code);

    std::function<void(const QString& phoneNumber, const QString& code)> onSent;

private:
    QMap<QString, QString> codes;
};

} // namespace demo
