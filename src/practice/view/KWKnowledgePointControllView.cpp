#include "practice/view/KWKnowledgePointControllView.h"

#include "practice/view/KWLevelView.h"
#include "practice/view/LegendRow.h"
#include "ui/Label.h"

void KWKnowledgePointControllView::renderWithTitles(const QStringList& titles, const QList<QColor>& colors,
                                                    const QList<float>& levels)
{
    LayoutItems rows{
        row({label(theme::secondary, 12, "知识点"), stretch(), label(theme::secondary, 12, "掌握情况"), gap(9)})};
    for (qsizetype index = 0; index < std::min(titles.size(), colors.size()); ++index) {
        // The stars are higher than the title's first line, on which they are centred, and take that from the gaps.
        rows.push_back(gap(index == 0 ? 17 : 4));
        rows.push_back(row({.spacing = 30, .align = Align::Start},
                           {flex(padded(legendRow(colors[index], titles[index]), {0, 1, 0, 2})),
                            new KWLevelView(5, levels.value(index))}));
    }
    column(this, std::move(rows));
}
