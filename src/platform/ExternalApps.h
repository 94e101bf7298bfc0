#pragma once

#include <QUrl>

/// Other applications, reached through the desktop's handlers for address schemes and file types.
namespace externalApps {

/// Whether an installed application has registered for the address's scheme.
bool canOpen(const QUrl& address);
/// False when there is no such application or it could not be started.
bool open(const QUrl& address);

/// Whether an installed application has registered for the file's type.
bool canOpenFile(const QString& path);
/// False when there is no such application or it could not be started.
bool openFile(const QString& path);

} // namespace externalApps
