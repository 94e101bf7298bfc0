#include "practice/view/KWInfoPieView.h"

#include "View/Base/Layout.h"

KWInfoPieView::KWInfoPieView()
    : pieView(new PieChartView("没有有效数据"))
    , lengend(new KWKnowledgePointLegendView)
{
    KW_NAME_VIEWS(pieView, lengend);
    row(this, {withSize(pieView, 180, 180), stretch(), withWidth(lengend, 90)});
    testData();
}

void KWInfoPieView::setData(const PieData& data)
{
    m_data = data;
    show(data);
}

void KWInfoPieView::show(const PieData& data)
{
    QList<PieSlice> slices;
    QList<QColor> colors;
    QStringList titles;
    for (const PieEntry& entry : data) {
        slices.append({double(entry.value), entry.color});
        if (entry.color.isValid()) {
            colors.append(entry.color);
            titles.append(entry.title);
        }
    }
    pieView->setSlices(slices);
    lengend->renderWithColors(colors, titles);
}

void KWInfoPieView::testData()
{
    show(pies::of({"有理数有理数有理数", "微积分", "导数"}, {19, 13, 23}));
}

bool KWInfoPieView::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        pieView->animate();
    return View::event(event);
}
