#pragma once

#include "app/db/KWModel.h"

/// How many questions of one subject the child got wrong in one semester.
struct KWWQExamInfoModel : KWModel<KWWQExamInfoModel> {
    QString subject;
    QString semesterName;
    std::optional<int> wrongNum;

    KW_FIELDS(subject, semesterName, wrongNum)

    static KWKeyMap modelCustomPropertyMapper() { return {{"semesterName", "name"}}; }
};
