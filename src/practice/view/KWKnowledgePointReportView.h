#pragma once

#include "practice/view/KWKnowledgePointCardView.h"

/// The report's knowledge points, with the mastery after the run and the verdict on it.
class KWKnowledgePointReportView : public KWKnowledgePointCardView {
    Q_OBJECT
public:
    KWKnowledgePointReportView();

    void renderWithViewModel(const KWPracticeViewModel& run);
    /// Shows a made-up pie.
    void testData();

private:
    Label* const descriptionLabel;
};
