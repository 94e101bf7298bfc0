#pragma once

#include "app/db/KWModel.h"
#include "practice/model/PracticeRun.h"

/// One tutoring run, which a teacher assigned to the child.
struct KWTutorModel : KWModel<KWTutorModel> {
    QString tutorId;
    /// When it was assigned, in milliseconds since 1970.
    qint64 time = 0;
    /// The name; the service sends the code.
    QString subject;
    QString content;
    /// 1 once the child has submitted the run.
    std::optional<double> submitStatus;
    /// 1 once the teacher has corrected it.
    std::optional<double> correctStatus;
    std::optional<double> totalCount;
    std::optional<double> rightCount;
    QString teacherId;
    QString teacherAvatar;
    QString teacherName;
    /// In milliseconds since 1970; 0 for none.
    std::optional<qint64> deadline;
    /// A `PracticeRun::Phase`.
    qint64 phase = PracticeRun::Unclassified;

    KW_FIELDS(tutorId, time, subject, content, submitStatus, correctStatus, totalCount, rightCount, teacherId,
              teacherAvatar, teacherName, deadline, phase)

    static KWKeyMap modelCustomPropertyMapper() { return {{"tutorId", "practiceId"}}; }
    /// The subject comes as its code.
    static QByteArrayList readByHand() { return {"subject"}; }
    void modelCustomTransformFromDictionary(const Json& entry) { subject = PracticeRun::subjectOf(entry); }

    void jumpToPhase(qint64 next) { phase = next; }
};
