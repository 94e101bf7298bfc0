#pragma once

#include "wrongbook/model/KWWQExamInfoModel.h"

/// One subject's folder in the wrong-question book.
struct KWWQSubjectsModel : KWModel<KWWQSubjectsModel> {
    QString subject;
    /// The sum of its semesters' counts.
    qint64 wrongNum = 0;
    /// Whether the count has changed since the parent last opened the folder.
    bool showFlag = false;

    KW_FIELDS(subject, wrongNum, showFlag)
    /// A subject's folder counts the wrong questions of its semesters.
    static bool canReadParts(const Json& json) { return KWWQExamInfoModel::canReadPartList(json["semesterList"]); }
};
