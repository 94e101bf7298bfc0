#pragma once

#include "practice/model/KWPracticeProblemAnswerItem.h"

/// The child's answer to one problem of a run. The application registers no table for it.
struct KWPracticeProblemAnswerModel : KWModel<KWPracticeProblemAnswerModel> {
    QString practiceId;
    QString problemId;
    AnswerItems answers;
    /// Both are 0 when not given.
    std::optional<double> startTime;
    std::optional<double> duration;
    /// 1 is right, 0 wrong, and anything else partly right.
    std::optional<double> score;
    /// The row form of `answers`: their types and their values, each joined with ",".
    QString answersTypesString;
    QString answersValuesString;

    KW_FIELDS(practiceId, problemId, answers, startTime, duration, score, answersTypesString, answersValuesString)

    static KWKeyMap modelCustomPropertyMapper() { return {{"problemId", "id"}}; }

    void didLoadRow()
    {
        answers.clear();
        if (answersTypesString.isEmpty())
            return;
        const QStringList values = answersValuesString.split(',');
        for (const QString& type : answersTypesString.split(','))
            answers.append({.type = type, .value = values.value(answers.size())});
    }
};
