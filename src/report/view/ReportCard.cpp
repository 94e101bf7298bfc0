/*
 * Supplies the shared look of the report cards: the white rounded background and small factories
 * for texts, colour keys, charts and margins. The factories are static, so subclasses can call
 * them in their member initialisers.
 */
#include "report/view/ReportCard.h"

ReportCard::ReportCard()
    : View(theme::white, cardRadius)
{
}

Label* ReportCard::judgeText()
{
    // Starts without text, which the cards set when they render.
    return paragraph(theme::detail, 12, {}, 6);
}

Label* ReportCard::captionLabel(const QString& text)
{
    return label(theme::heading, 12, text);
}

View* ReportCard::swatch(const QColor& color)
{
    auto* view = new View(color, 2);
    view->setFixedSize(12, 12);
    return view;
}

BarChartView* ReportCard::barChart(const ChartNumberFormat& format, double barSpace)
{
    return new BarChartView({.noDataText = "还暂没有数据哦!", .axis = {.format = format}, .barSpace = barSpace});
}

LayoutItem ReportCard::inset(LayoutItem item)
{
    return padded(std::move(item), {theme::margin, 0, theme::margin, 0});
}

LayoutItem ReportCard::chartArea(QWidget* chart, int height)
{
    return padded(withHeight(chart, height), {10, 0, 10, 0});
}

LayoutItem ReportCard::legend(QWidget* leftKey, Label* leftCaption, QWidget* rightKey, Label* rightCaption)
{
    // The two halves share the width. The left pair is pushed to its end and the right pair begins
    // at its start, so they meet around the centre with 25 between them.
    return row({.spacing = 25, .justify = Align::Fill},
               {row({.spacing = 8, .justify = Align::End}, {leftKey, leftCaption}),
                row({.spacing = 8}, {rightKey, rightCaption})});
}
