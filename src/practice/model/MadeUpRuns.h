#pragma once

#include "practice/model/KWPracticeViewModel.h"

/// Runs of fifteen problems without any text, for trying a screen out.
namespace madeUpRun {

KWPracticeViewModel forPreview(PracticeType type);
/// Its analyses hold scores but no answers, so the scores never count.
KWPracticeViewModel forReport(PracticeType type);

} // namespace madeUpRun
