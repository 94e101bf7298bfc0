#include "practice/view/KWKnowledgePointCardView.h"

KWKnowledgePointCardView::KWKnowledgePointCardView()
    : KWPracticeBasicCardView("本次作业知识点及比例")
    , knowledgeControllView(new KWKnowledgePointControllView)
    , pieView(new KWInfoPieView)
{
    KW_NAME_VIEWS(knowledgeControllView, pieView);
    pieView->setHiddenLengend(true);
}

LayoutItem KWKnowledgePointCardView::legendAndPie() const
{
    return column({.margins = contentMargins, .spacing = 20}, {knowledgeControllView, pieView});
}

void KWKnowledgePointCardView::renderKnowledgePoints(const KWPracticeViewModel& run, const MasteryLevels& levels)
{
    const QStringList names = run.knowledgeNameArr();
    QList<float> stars;
    for (const QString& name : names)
        stars.append(levels.value(name));
    pieView->setData(pies::byKnowledgePoint(run));
    knowledgeControllView->renderWithTitles(names, pies::knowledgeColors, stars);
}
