#include "app/KWAPNSManager.h"

#include "platform/Preferences.h"

namespace {
constexpr auto previousTokenKey = "APNSPreviouseToken";
}

KWAPNSManager& KWAPNSManager::sharedInstance()
{
    static KWAPNSManager instance;
    return instance;
}

QString KWAPNSManager::currentToken() const
{
    return token.isEmpty() ? preferences::value(previousTokenKey).text() : token;
}

void KWAPNSManager::setCurrentToken(const QString& newToken)
{
    token = newToken;
    preferences::setValue(previousTokenKey, token);
}
