#pragma once

#include "practice/view/KWCorrectedRunViewController.h"

/// The record of a finished run: its marks, and the ways to its analysis.
class KWPracticeHistoryNavViewController : public KWCorrectedRunViewController {
    Q_OBJECT

public:
    /// The run has its record, its problems and their analyses.
    explicit KWPracticeHistoryNavViewController(const KWPracticeViewModel& run);
};
