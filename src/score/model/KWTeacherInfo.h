#pragma once

#include "app/db/KWRecord.h"

/// One teacher, with what parents have given them.
struct KWTeacherInfo : KWRecord<KWTeacherInfo> {
    QString name;
    /// A picture's address.
    QString avatar;
    QString subject;
    QString phone;
    qint64 commentCount = 0;
    qint64 thankCount = 0;
    qint64 flowerCount = 0;

    KW_FIELDS(name, avatar, subject, phone, commentCount, thankCount, flowerCount)
};
