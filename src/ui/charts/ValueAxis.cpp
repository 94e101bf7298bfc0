#include "ui/charts/ValueAxis.h"

#include "platform/Format.h"

#include <cmath>

namespace {

double highestValue(const ChartData& data)
{
    double highest = 0;
    for (const ChartSeries& series : data.series) {
        for (qsizetype index = 0; index < data.labels.size(); ++index)
            highest = std::max(highest, series.at(index));
    }
    return highest;
}

/// The number of the form 1, 2 or 5 times a power of ten that lies nearest to `step`.
double roundStep(double step)
{
    const double magnitude = std::pow(10, std::floor(std::log10(step)));
    for (const auto& [below, digit] : {std::pair{1.5, 1}, {3.5, 2}, {7.5, 5}}) {
        if (step < below * magnitude)
            return digit * magnitude;
    }
    return 10 * magnitude;
}

} // namespace

QString ChartNumberFormat::operator()(double value) const
{
    return format::trimmed(value * multiplier, decimals) + suffix;
}

ValueScale ValueAxis::scaleFor(const ChartData& data) const
{
    // A finer step than the format can write would repeat labels.
    const double finestStep = std::pow(10, -format.decimals) / format.multiplier;
    const double highest = std::clamp(highestValue(data), 1 / format.multiplier, 1e15);

    ValueScale scale{.maximum = maximum.value_or(highest * (1 + headroom))};
    const double step = std::max(roundStep(scale.maximum / labelCount), finestStep);
    for (int count = 0; count * step <= scale.maximum * (1 + 1e-9); ++count)
        scale.ticks.append(count * step);
    return scale;
}
