#pragma once

#include <QColor>
#include <QList>
#include <QStringList>

/// One line, one radar polygon or one colour of bars: a value for each label.
struct ChartSeries {
    QList<double> values;
    QColor color;
    /// Whether each value is written beside its mark.
    bool showsValues = false;

    /// A value that is missing or not finite counts as 0.
    double at(qsizetype index) const
    {
        const double value = values.value(index);
        return qIsFinite(value) ? value : 0;
    }
};

/// What a line, bar or radar chart shows.
struct ChartData {
    QStringList labels;
    QList<ChartSeries> series;

    bool isEmpty() const { return labels.isEmpty() || series.isEmpty(); }
};
