/*
 * Turns scores, shares and lists of names into the text pieces and marks that the report sentences
 * are built from.
 */
#include "report/model/ReportWording.h"

#include "app/KWUtility.h"
#include "platform/Format.h"
#include "score/model/ScoreFigures.h"

namespace wording {

QString points(std::optional<double> score)
{
    return score ? format::trimmed(*score, 4) : QString();
}

QString oneDecimal(float value)
{
    return format::number(KWUtility::numberWithFloat(value));
}

double beatShare(std::optional<double> share)
{
    // A NaN would compare false with each limit, so whatever is not finite counts as 0 too.
    return share && std::isfinite(*share) ? *share : 0;
}

QString naming(const QString& sentence, const QStringList& names, const QString& separator)
{
    return names.isEmpty() ? QString() : format::fill(sentence, names.join(separator));
}

Mark markOf(std::optional<double> realScore, std::optional<double> fullMarks)
{
    if (figures::floatValue(fullMarks) <= 0)
        return Mark::Ordinary;
    const float rate = figures::floatValue(realScore) / figures::floatValue(fullMarks);
    // In single precision 85 of 100 is 0.85000002 and so high, and 60 of 100 is 0.60000002 and so
    // not failed.
    if (rate > 0.85)
        return Mark::High;
    return rate < 0.6 ? Mark::Failed : Mark::Ordinary;
}

} // namespace wording
