#pragma once

#include "ui/KWButton.h"

/// The card under the transcript: the best and the worst subject, the standing in the grade, and the way to the report.
class KWScoreQueryAnalyzationView : public View {
    Q_OBJECT

public:
    KWScoreQueryAnalyzationView();

    Label* const bestSubjectLabel;
    Label* const worstSubjectLabel;
    Label* const levelLabel;
    KWButton* const analyzeButton;
};
