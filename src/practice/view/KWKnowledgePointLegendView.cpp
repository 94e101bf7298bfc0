#include "practice/view/KWKnowledgePointLegendView.h"

#include "practice/view/LegendRow.h"

void KWKnowledgePointLegendView::renderWithColors(const QList<QColor>& colors, const QStringList& titles)
{
    LayoutItems rows;
    for (qsizetype index = 0; index < std::min(colors.size(), titles.size()); ++index)
        rows.push_back(legendRow(colors[index], titles[index]));
    column(this, {.spacing = 7}, std::move(rows));
}
