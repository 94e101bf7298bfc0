#pragma once

#include "demo/DemoService.h"

namespace demo {

/// Whether the pupil lost points on the question.
bool isWrong(const Paper& paper, const Question& question, const Pupil& pupil);
/// The question's id, name, marks and picture.
QJsonObject listedQuestion(const Call& call, const Paper& paper, const Question& question);
/// The same with the answers and the class's and the grade's figures.
QJsonObject detailedQuestion(const Call& call, const Paper& paper, const Question& question);

} // namespace demo
