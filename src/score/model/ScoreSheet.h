#pragma once

#include "score/model/KWExamModel.h"
#include "score/model/KWOtherClassIndexModel.h"

/// What the score screens make of an exam before they draw it.
namespace scoreSheet {

/// Empty while nobody is signed in.
QString childName();
/// The exam's type and its date.
QString examTitle(const KWExamModel& exam, const QString& separator = {});
/// "87.3%", "50%"; "0%" without a share.
QString shareText(std::optional<double> share);
/// The exam's total as a subject named "总分", followed by its subjects.
QList<KWSubjectScoreModel> entries(const KWExamModel& exam);
/// Which of the classes is the child's; -1 for none. The service gives their short names, "2" for "高一(2)班".
qsizetype ownClassIndex(const QList<KWOtherClassIndexModel>& classes, const QString& currentClassName);

} // namespace scoreSheet
