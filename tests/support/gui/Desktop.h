#pragma once

#include <QTemporaryDir>
#include <QUrl>

/// The desktop around the application, for as long as it lives: its other applications and its file dialogs. At first
/// no application is installed.
class Desktop : public QObject {
    Q_OBJECT

public:
    Desktop();
    ~Desktop() override;

    /// Installs an application for the scheme, which notes what it is asked in `opened`.
    void install(const QString& scheme);
    /// The same for the files of a type, such as "application/pdf".
    void installViewer(const QString& mimeType);
    /// A place for a file of the test's.
    QString path(const QString& name) const { return folder.filePath(name); }

    // These two wait for a file dialog and answer it.
    static void chooseFile(const QString& path);
    static void cancelDialog();

    QList<QUrl> opened;

private slots:
    void open(const QUrl& address) { opened.append(address); }

private:
    void associate(const QString& type, const QString& entryName, const QString& scheme);

    QTemporaryDir folder;
    QStringList schemes;
};
