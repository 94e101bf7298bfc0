#pragma once

#include "practice/model/KWPracticeProblemItem.h"

/// What one block of a problem asks.
struct KWProblemObjSubStem : KWRecord<KWProblemObjSubStem> {
    /// By letter; empty unless the block is a choice.
    QMap<QString, ProblemItems> options;
    ProblemItems stem;

    KW_FIELDS(options, stem)
};
