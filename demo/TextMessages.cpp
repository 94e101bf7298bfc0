/*
 * Keeps one six-digit code for each phone number until the right entry spends it.
 */
#include "demo/TextMessages.h"

#include <QRandomGenerator>

namespace demo {

void TextMessages::sendCode(const QString& phoneNumber)
{
    codes[phoneNumber] = QString::number(QRandomGenerator::global()->bounded(100'000, 1'000'000));
    if (onSent)
        onSent(phoneNumber, codes[phoneNumber]);
}

bool TextMessages::redeem(const QString& phoneNumber, const QString& code)
{
    // With no code stored, an empty entry equals the empty result, and only the failed removal
    // turns it down.
    return code == codeFor(phoneNumber) && codes.remove(phoneNumber) > 0;
}

} // namespace demo
