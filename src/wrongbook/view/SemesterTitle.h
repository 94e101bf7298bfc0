/*
 * Words a semester's heading from its first question and the count, so the list must not be empty.
 */
#pragma once

#include "platform/Format.h"
#include "wrongbook/model/KWWQQuestionModel.h"

/// "2026-2027学年上学期  12道错题"
inline QString semesterTitle(const SemesterQuestions& questions)
{
    return format::fill("%@  %ld道错题", questions.first().semesterName, questions.size());
}
