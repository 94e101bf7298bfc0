#pragma once

#include "app/db/KWRecord.h"

/// What a teacher wrote about the child's exam.
struct KWTeacherComment : KWRecord<KWTeacherComment> {
    QString commentId;
    qint64 time = 0;
    QString subject;
    QString teacherId;
    QString teacherName;
    /// A picture's address.
    QString teacherAvatar;
    QString content;
    /// Not 0 once this parent has thanked the teacher for it.
    qint64 thank = 0;

    KW_FIELDS(commentId, time, subject, teacherId, teacherName, teacherAvatar, content, thank)
};
