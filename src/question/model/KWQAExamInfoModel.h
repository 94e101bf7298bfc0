#pragma once

#include "question/model/KWQASubjectsModel.h"

/// An exam whose papers have been analysed.
struct KWQAExamInfoModel : KWModel<KWQAExamInfoModel> {
    QString examId;
    QString time;
    /// Named by `KWUtility::getExamTypeString`.
    qint64 type = 0;
    QString subject;

    KW_FIELDS(examId, time, type, subject)
    static bool canReadParts(const Json& json) { return KWQASubjectsModel::canReadPartList(json["subjects"]); }

    /// In the service's order. No column: `fetchExamInfosFromDB` attaches them.
    QList<KWQASubjectsModel> subjectsArray;
};
