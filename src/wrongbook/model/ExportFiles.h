#pragma once

#include <QFileInfo>

/// Names and finds the exported books, which lie directly in the documents folder.
namespace exportFiles {

/// "<subject>_<semester>_<child>_练习.pdf", or "…_复习.pdf" with answers.
QString pathFor(const QString& subject, const QString& semesterName, const QString& childName, bool withAnswers);
/// The child's files, newest first; none for an empty name.
QFileInfoList listFor(const QString& childName);

} // namespace exportFiles
