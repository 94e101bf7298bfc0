/*
 * Stands in for the desktop by pointing the XDG variables at a temporary folder and writing
 * application entries there. Addresses opened through QDesktopServices for an installed scheme
 * come back to this object, which notes them. File dialogs are answered from outside, while the
 * application waits in them.
 */
#include "support/gui/Desktop.h"

#include "platform/Paths.h"
#include "support/Testing.h"
#include "support/gui/Gui.h"
#include "ui/PhoneWindow.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>

namespace {

void answerDialog(const std::function<void(QDialog& dialog)>& answer)
{
    const auto dialog = [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); };
    // The wait runs the event loop, so a dialog that is about to open can do so. Afterwards the
    // phone window is activated again, because input goes to it.
    if (!waitUntil(dialog))
        throw gui::Failure("no file dialog comes up", gui::Where::current());
    answer(*dialog());
    PhoneWindow::keyWindow()->activateWindow();
    drainEvents();
}

} // namespace

Desktop::Desktop()
{
    QDir(folder.path()).mkdir("applications");
    // The types of files stay known, from the system's own list.
    const QString types =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, "mime", QStandardPaths::LocateDirectory);
    if (!types.isEmpty())
        QFile::link(types, path("mime"));
    for (const char* variable : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
        qputenv(variable, folder.path().toLocal8Bit());
}

Desktop::~Desktop()
{
    // The handlers point at this object, so they must be gone before it is.
    for (const QString& scheme : std::as_const(schemes))
        QDesktopServices::unsetUrlHandler(scheme);
}

void Desktop::install(const QString& scheme)
{
    associate("x-scheme-handler/" + scheme, scheme, scheme);
}

void Desktop::installViewer(const QString& mimeType)
{
    // "application/pdf" gets the entry "application-pdf", as a slash would name a folder. Local
    // files are opened by addresses of the scheme "file".
    associate(mimeType, QString(mimeType).replace('/', '-'), "file");
}

void Desktop::associate(const QString& type, const QString& entryName, const QString& scheme)
{
    const QString list = path("applications/mimeinfo.cache");
    const QByteArray entry = entryName.toUtf8() + ".desktop";
    paths::writeAtomically(path("applications/" + entry), "[Desktop Entry]\n");
    // The list is read and written back with one more line, so earlier entries stay. Installing
    // "qq" adds "x-scheme-handler/qq=qq.desktop;".
    paths::writeAtomically(list, paths::read(list) + type.toUtf8() + '=' + entry + ";\n");
    // Qt calls the slot by this name, so renaming open() means changing the string as well.
    QDesktopServices::setUrlHandler(scheme, this, "open");
    schemes.append(scheme);
}

void Desktop::chooseFile(const QString& path)
{
    answerDialog([&](QDialog& dialog) {
        // This is the object name of the line edit in Qt's own file dialog; a native dialog would
        // have no such child.
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        dialog.accept();
    });
}

void Desktop::cancelDialog()
{
    answerDialog(&QDialog::reject);
}
