#pragma once

#include "question/model/QuestionFacts.h"

/// How hard the grade found a question. The value is its number of stars.
enum class Difficulty { Simple = 1, Middle, Hard };

namespace difficulty {

/// From the grade's average share of the full marks. A rate that is not a number is `Middle`.
Difficulty ofRate(double rate);
/// From 1 to 3; 0 when the grade's size or the full marks are unknown.
int stars(const QuestionFacts& question);
/// "题目难度：中等"; empty for a question without stars.
QString title(const QuestionFacts& question);
/// The average and the share of full marks, on one line for the class and one for the grade.
QString statistics(const QuestionFacts& question);

} // namespace difficulty
