/*
 * Opens file dialogs without blocking and reports the chosen paths through a callback. Both public
 * functions prepare a dialog and leave it to present(), which shows it, turns cancelling into an
 * empty list and ties the dialog to its host.
 */
#include "ui/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QStandardPaths>

namespace fileDialogs {
namespace {

/// A dialog asked to open in a folder that is not there shows the working folder, with the missing folder's name as the
/// file's.
QString existingOr(const QString& folder, const QString& fallback)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : fallback;
}

void present(QFileDialog* dialog, QWidget* host, Callback<const QStringList&> done)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog's parent is the window, which can outlive the host, so the host's end has to
    // delete it explicitly.
    QObject::connect(host, &QObject::destroyed, dialog, &QObject::deleteLater);
    // With the host as context, the connection ends with it and `done` is not called afterwards.
    QObject::connect(dialog, &QDialog::finished, host, [dialog, done](int result) {
        done(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
    });
    dialog->open();
}

QString photoFilter()
{
    return "照片 (*." + QImageReader::supportedImageFormats().join(" *.") + ')';
}

} // namespace

void pickPhotos(QWidget* host, int maximumCount, Callback<const QStringList&> done)
{
    const QString folder =
        existingOr(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), QDir::homePath());
    auto* dialog = new QFileDialog(host->window(), "选择照片", folder, photoFilter());
    dialog->setFileMode(maximumCount > 1 ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    // The dialog sets no limit of its own: of 12 chosen files with a maximum of 9, the first 9 are
    // passed on.
    present(dialog, host, [=](const QStringList& paths) { done(paths.mid(0, maximumCount)); });
}

void askWhereToSave(QWidget* host, const QString& title, const QString& suggestedPath, Callback<const QString&> done)
{
    const QFileInfo suggested(suggestedPath);
    const QString folder = existingOr(suggested.path(), QDir::homePath());
    auto* dialog = new QFileDialog(host->window(), title, folder, "*." + suggested.suffix());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an ending gets the suggested one: "report" becomes "report.pdf" for a
    // suggested PDF.
    dialog->setDefaultSuffix(suggested.suffix());
    dialog->selectFile(suggested.fileName());
    // value(0) gives an empty string for the empty list of a cancelled dialog, where at(0) would
    // be out of range.
    present(dialog, host, [done](const QStringList& paths) { done(paths.value(0)); });
}

} // namespace fileDialogs
