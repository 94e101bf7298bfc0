#include "app/AppConfig.h"

#include "app/AuthorizationCenter.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "platform/Uuid.h"

QString AppConfig::version()
{
    return QUILLMARK_VERSION;
}

QString AppConfig::appVersionWithBuild()
{
    const bool test = AuthorizationCenter::defaultCenter().isDevelopment();
    return version() + '.' + QUILLMARK_BUILD_NUMBER + (test ? "(测试)" : "");
}

QString AppConfig::deviceId()
{
    constexpr auto key = "DeviceId";
    QString id = preferences::value(key).text();
    if (id.isEmpty()) {
        id = uuid::create();
        preferences::setValue(key, id);
    }
    return id;
}

QString AppConfig::libraryPath()
{
    return paths::library();
}
