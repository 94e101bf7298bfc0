#pragma once

#include "ui/charts/ChartData.h"

#include <optional>

/// How a chart writes its numbers.
struct ChartNumberFormat {
    QString suffix;
    /// At most this many; trailing zeros are left out.
    int decimals = 0;
    double multiplier = 1;

    QString operator()(double value) const;

    /// Writes 0.853 as "85%".
    static ChartNumberFormat percentOfFraction() { return {.suffix = "%", .multiplier = 100}; }
};

/// The range of a value axis, from 0 up, and the values that get a label and a grid line.
struct ValueScale {
    double maximum = 1;
    QList<double> ticks;

    /// Where the value lies along the axis, from 0 to 1.
    double fractionOf(double value) const { return std::clamp(value / maximum, 0.0, 1.0); }
};

/// The settings of a value axis.
struct ValueAxis {
    ChartNumberFormat format;
    /// A wish only: the labels stand on round numbers.
    int labelCount = 6;
    /// Without it the axis ends `headroom` (a share of the highest value) above the highest value.
    std::optional<double> maximum;
    double headroom = 0.15;

    ValueScale scaleFor(const ChartData& data) const;
};
