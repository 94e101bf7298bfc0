#pragma once

#include <QMap>
#include <QString>

/// A cookie as plain texts that can be archived: "Name", "Value", "Domain", "Path", "Secure" and "Expires".
using VODCookieProperties = QMap<QString, QString>;
