#include "wrongbook/model/ExportFiles.h"

#include "platform/Paths.h"

#include <QDir>

namespace exportFiles {
namespace {

/// The names come from the service, and must not steer the path.
QString harmless(QString name)
{
    std::ranges::replace_if(
        name, [](QChar each) { return each == ' ' || each == '/' || each.category() == QChar::Other_Control; }, '_');
    return name;
}

QString ending(const QString& childName, bool withAnswers)
{
    return '_' + harmless(childName) + (withAnswers ? "_复习.pdf" : "_练习.pdf");
}

} // namespace

QString pathFor(const QString& subject, const QString& semesterName, const QString& childName, bool withAnswers)
{
    QString name = harmless(subject + '_' + semesterName) + ending(childName, withAnswers);
    // A hidden file would be missing from the history.
    if (name.startsWith('.'))
        name[0] = '_';
    return paths::documents() + '/' + name;
}

QFileInfoList listFor(const QString& childName)
{
    if (childName.isEmpty())
        return {};
    QFileInfoList files = QDir(paths::documents()).entryInfoList(QDir::Files, QDir::Time);
    files.removeIf([&](const QFileInfo& file) {
        return !file.fileName().endsWith(ending(childName, false)) &&
               !file.fileName().endsWith(ending(childName, true));
    });
    return files;
}

} // namespace exportFiles
