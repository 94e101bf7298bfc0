#pragma once

#include "practice/view/KWKnowledgePointCardView.h"

/// The preview's knowledge points, with the mastery before the run.
class KWKnowledgePointInfoView : public KWKnowledgePointCardView {
    Q_OBJECT
public:
    KWKnowledgePointInfoView();

    void renderWithViewModel(const KWPracticeViewModel& run);
    /// Shows a made-up pie.
    void testData();
};
