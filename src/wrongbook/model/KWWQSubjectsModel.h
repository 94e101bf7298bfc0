#pragma once

#include "app/db/KWModel.h"

/// One subject's folder in the wrong-question book.
struct KWWQSubjectsModel : KWModel<KWWQSubjectsModel> {
    QString subject;
    /// The sum of its semesters' counts.
    qint64 wrongNum = 0;
    /// Whether the count has changed since the parent last opened the folder.
    bool showFlag = false;

    KW_FIELDS(subject, wrongNum, showFlag)
};
