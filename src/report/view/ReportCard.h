#pragma once

#include "ui/Label.h"
#include "ui/charts/BarChartView.h"

/// The base of the reports' blocks: a white card. Its page lays a title picture over its top edge.
class ReportCard : public View {
    Q_OBJECT

protected:
    ReportCard();

    static constexpr int cardRadius = 10;
    /// The room above and below a card's content.
    static constexpr QMargins verticalMargins{0, 45, 0, 30};

    /// A paragraph of advice.
    static Label* judgeText();
    static Label* captionLabel(const QString& text = {});
    static View* swatch(const QColor& color);
    static BarChartView* barChart(const ChartNumberFormat& format, double barSpace);

    /// The item within the card's side margins.
    static LayoutItem inset(LayoutItem item);
    /// A chart, which reaches a little further out.
    static LayoutItem chartArea(QWidget* chart, int height);
    /// Two keys with their captions, on either side of the card's centre.
    static LayoutItem legend(QWidget* leftKey, Label* leftCaption, QWidget* rightKey, Label* rightCaption);
};
