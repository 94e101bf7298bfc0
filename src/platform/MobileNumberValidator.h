#pragma once

#include <QRegularExpression>

/// Whether the text is an 11-digit mainland mobile number with a prefix that the service knows.
inline bool isMobileNumber(const QString& text)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(R"(1(3[0-9]|4[57]|5[0-35-9]|8[0-9]|7[06-8])\d{8})"));
    return pattern.match(text).hasMatch();
}
