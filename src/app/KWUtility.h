#pragma once

#include <QString>

/// The tables that several features share. Pictures are given by name, and an empty name means none.
namespace KWUtility {

/// Empty for an unknown type.
QString getExamTypeString(qint64 type);

/// 0 is "全部", 1 to 9 are the subjects and 10 is "其他"; empty for any other code.
QString getSubjectName(qint64 code);
/// 10 for a name that has no code of its own.
int getSubjectTypeWithSubjectName(const QString& subjectName);

/// The subject's icon on the score screens.
QString getSubjectImageNameWithSubjectName(const QString& subjectName);
inline QString getSubjectImageWithSubjectName(const QString& subjectName)
{
    return getSubjectImageNameWithSubjectName(subjectName);
}
/// The subject's icon on the practice screens.
QString getPracticeSubjectImageNameWithSubjectName(const QString& subjectName);
/// The subject's folder in the wrong-question book.
QString getWQCollectionViewSubjectImage(const QString& subjectName);

/// The medal for a grade rank divided by the grade's head count.
QString getScoreMedalImage(float rankFraction);
/// The medal for a number of class places gained.
QString getProgressMedalImage(int placesGained);

/// Rounded to one decimal in single precision, halves away from zero.
float numberWithFloat(float value);

/// Whether the login name is one that a school handed out.
bool isDistributeAccout(const QString& loginName);

} // namespace KWUtility
