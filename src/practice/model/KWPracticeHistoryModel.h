#pragma once

#include "app/db/KWModel.h"

/// One finished run in a history by month. The application registers no table for it.
struct KWPracticeHistoryModel : KWModel<KWPracticeHistoryModel> {
    QString praticeId;
    qint64 timeStamp = 0;
    QString timeString;
    /// The same text in all records of one month.
    QString month;
    qint64 praticeType = 0;
    QString subject;
    std::optional<int> totalNum;
    std::optional<int> rightNum;

    KW_FIELDS(praticeId, timeStamp, timeString, month, praticeType, subject, totalNum, rightNum)

    /// The newest month first, each with its records in the order in which they were stored.
    static QList<QList<KWPracticeHistoryModel>> listAllByMonth();
};
