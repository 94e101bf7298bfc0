/*
 * Painting and the listing of texts share drawAll, which leaves the drawing to the subclass's draw
 * when hasData holds and otherwise writes the no-data text, unless data is awaited.
 */
#include "ui/charts/ChartView.h"

#include "ui/Loading.h"
#include "ui/Theme.h"

ChartView::ChartView(QString noDataText)
    : noDataText(std::move(noDataText))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ChartView::setData(ChartData data)
{
    m_data = std::move(data);
    update();
}

QList<ChartText> ChartView::texts() const
{
    // One pixel is enough: the layout follows the view's rect, and only the collected texts are
    // read.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    ChartPainter painter(&scratch, rect());
    drawAll(painter);
    return painter.texts();
}

void ChartView::paintEvent(QPaintEvent* event)
{
    View::paintEvent(event);
    ChartPainter painter(this, rect());
    drawAll(painter);
}

bool ChartView::event(QEvent* event)
{
    if (event->type() == loading::changed)
        update();
    return View::event(event);
}

void ChartView::drawAll(ChartPainter& painter) const
{
    if (hasData())
        draw(painter);
    else if (!loading::awaitsData(this))
        painter.write(noDataText, painter.bounds().center(), Qt::AlignCenter, theme::detail, 12);
}
