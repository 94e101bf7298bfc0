#include "platform/ExternalApps.h"

#include "platform/Paths.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace externalApps {
namespace {

/// The freedesktop.org lists whose lines read "<type>=<entry>;<entry>;".
QStringList associationLists()
{
    return QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, "mimeapps.list") +
           QStandardPaths::locateAll(QStandardPaths::ApplicationsLocation, "mimeapps.list") +
           QStandardPaths::locateAll(QStandardPaths::ApplicationsLocation, "mimeinfo.cache");
}

/// A list may still name an application that has been removed.
bool isInstalled(const QString& desktopEntry)
{
    return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopEntry).isEmpty();
}

// QDesktopServices cannot tell: it reports success as soon as the desktop's launcher has started.
bool hasApplicationFor(const QStringList& types)
{
    for (const QString& list : associationLists()) {
        for (const QString& line : QString::fromUtf8(paths::read(list)).split('\n')) {
            const QString type = line.section('=', 0, 0);
            if (line.contains('=') && types.contains(type) &&
                std::ranges::any_of(line.section('=', 1).split(';', Qt::SkipEmptyParts), isInstalled))
                return true;
        }
    }
    return false;
}

} // namespace

bool canOpen(const QUrl& address)
{
    return hasApplicationFor({"x-scheme-handler/" + address.scheme()});
}

bool open(const QUrl& address)
{
    return canOpen(address) && QDesktopServices::openUrl(address);
}

bool canOpenFile(const QString& path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    return type.isValid() && !type.isDefault() && hasApplicationFor(QStringList(type.name()) + type.aliases());
}

bool openFile(const QString& path)
{
    return canOpenFile(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace externalApps
