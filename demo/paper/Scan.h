#pragma once

#include "demo/http/Response.h"
#include "demo/school/Paper.h"

/// Pieces of a scanned paper, as PNG pictures that are as high as their content.
namespace demo::scan {

/// The question in print.
Response ofQuestion(const Paper& paper, const Question& question);
/// A pupil's handwritten answer, as complete as its points say, with the teacher's marks in red.
Response ofAnswer(const Paper& paper, const Question& question, const Pupil& pupil);

} // namespace demo::scan
