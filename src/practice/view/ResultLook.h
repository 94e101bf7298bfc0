/*
 * Maps a problem's result to its word, icon and navigation cell type, so that the three always
 * change together.
 */
#pragma once

#include "practice/model/KWPracticeViewModel.h"
#include "practice/view/KWProblemNavCell.h"

/// How a problem's result is shown.
struct ResultLook {
    const char* word;
    const char* icon;
    KWProblemNavCell::Type cellType;

    static ResultLook of(ProblemResult result)
    {
        // Built once, on first use. A result without an entry here gets a default look whose word
        // and icon are null pointers, so a new result needs its own entry.
        static const QMap<ProblemResult, ResultLook> looks{
            {ProblemResult::Right, {"全对", "title_right_normal", KWProblemNavCell::Right}},
            {ProblemResult::HalfRight, {"半对", "title_halfright_normal", KWProblemNavCell::HalfRight}},
            {ProblemResult::Wrong, {"全错", "title_fault_normal", KWProblemNavCell::Wrong}}};
        return looks[result];
    }
};
