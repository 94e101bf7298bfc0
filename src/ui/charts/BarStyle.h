#pragma once

#include "ui/charts/ValueAxis.h"

/// The settings of an upright or horizontal bar chart. Several series stand side by side, as a group for each label.
struct BarStyle {
    QString noDataText;
    ValueAxis axis;
    /// The share of each bar's slot that stays empty.
    double barSpace = 0.2;
    /// The distance between two groups, in slots. A single series has none.
    double groupSpace = 0.8;

    struct Span {
        double start;
        double length;
    };

    /// Where the bar of a series lies within its group, as shares of the group's room.
    Span spanOf(qsizetype series, qsizetype seriesCount) const
    {
        const double gap = seriesCount > 1 ? groupSpace : 0;
        const double slot = 1 / (seriesCount + gap);
        return {(gap / 2 + series + barSpace / 2) * slot, (1 - barSpace) * slot};
    }
};
