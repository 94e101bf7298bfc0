#include "platform/ExternalApps.h"

#include "platform/Paths.h"

#include <QDesktopServices>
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

} // namespace

// QDesktopServices cannot tell: it reports success as soon as the desktop's launcher has started.
bool canOpen(const QUrl& address)
{
    const QString key = "x-scheme-handler/" + address.scheme() + '=';
    for (const QString& list : associationLists()) {
        for (const QString& line : QString::fromUtf8(paths::read(list)).split('\n')) {
            if (line.startsWith(key) &&
                std::ranges::any_of(line.mid(key.size()).split(';', Qt::SkipEmptyParts), isInstalled))
                return true;
        }
    }
    return false;
}

bool open(const QUrl& address)
{
    return canOpen(address) && QDesktopServices::openUrl(address);
}

} // namespace externalApps
