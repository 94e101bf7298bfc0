#pragma once

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>

/// What the reports' texts are put together from.
namespace wording {

/// A score, to four decimals at most so that no binary remainder shows: "72.1". Empty when absent.
QString points(std::optional<double> score);
/// Rounded in single precision, halves away from zero: "85.3", "85".
QString oneDecimal(float value);
/// The share of a group that the child beat. A group of one has none; that counts as 0.
double beatShare(std::optional<double> share);
/// The sentence with the names in its "%@"; nothing when there are no names.
QString naming(const QString& sentence, const QStringList& names, const QString& separator = "、");

enum class Mark { Failed, Ordinary, High };
/// Above 85% of the full marks is high and below 60% is failed. Without full marks a score is neither.
Mark markOf(std::optional<double> realScore, std::optional<double> fullMarks);

/// The `from` of a table's last band.
inline constexpr double anyLower = -std::numeric_limits<double>::infinity();

/// The first band, from the highest down, whose `from` the figure reaches; else the last. The figure is widened and
/// the limits are doubles, so 0.85 reaches 0.85 while 0.95 falls short of 0.95.
template<class Bands>
const auto& bandOf(const Bands& bands, float figure)
{
    return *std::find_if(std::begin(bands), std::end(bands) - 1, [=](const auto& band) { return figure >= band.from; });
}

/// A band with one sentence.
struct Band {
    double from;
    const char* text;
};

} // namespace wording
