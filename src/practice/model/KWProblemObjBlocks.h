#pragma once

#include "practice/model/KWProblemObjSubStem.h"

/// The sub-questions of a problem. Every list has one entry for each of them.
struct KWProblemObjBlocks : KWRecord<KWProblemObjBlocks> {
    QStringList types;
    QList<KWProblemObjSubStem> stems;
    /// Each block's right answers; those of a choice are its letters.
    QList<QList<ProblemItems>> answers;
    QList<ProblemItems> solutions;
    QList<ProblemItems> explanations;

    KW_FIELDS(types, stems, answers, solutions, explanations)
};
