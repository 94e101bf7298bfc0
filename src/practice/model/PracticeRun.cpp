/*
 * Turns the raw subject code and time of a run into display text.
 */
#include "practice/model/PracticeRun.h"

#include "app/KWUtility.h"
#include "platform/Format.h"

namespace PracticeRun {

QString subjectOf(const Json& entry)
{
    // A missing or non-numeric code is looked up as 0.
    const QString name = KWUtility::getSubjectName(format::truncated(entry["subject"].number().value_or(0)));
    return name.isEmpty() ? "其他" : name;
}

QString dayOf(qint64 time)
{
    // Integer division drops the milliseconds: 1999 becomes 1, and so 1000.
    const qint64 wholeSeconds = time / 1000;
    return format::date(wholeSeconds * 1000, "yyyy-MM-dd");
}

} // namespace PracticeRun
