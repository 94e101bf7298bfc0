#pragma once

#include "practice/view/KWInfoPieView.h"
#include "practice/view/KWKnowledgePointControllView.h"
#include "practice/view/KWPracticeBasicCardView.h"

/// What the preview's and the report's knowledge cards share: the points with their mastery, over their pie.
class KWKnowledgePointCardView : public KWPracticeBasicCardView {
    Q_OBJECT
public:
    KWKnowledgePointControllView* const knowledgeControllView;
    KWInfoPieView* const pieView;

protected:
    KWKnowledgePointCardView();

    /// The two views, for the top of the content view.
    LayoutItem legendAndPie() const;
    void renderKnowledgePoints(const KWPracticeViewModel& run, const MasteryLevels& levels);
};
