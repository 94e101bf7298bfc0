#pragma once

#include "app/db/KWModel.h"
#include "practice/model/PracticeRun.h"

/// One self-practice run, which the service put together from the child's weak points in a subject.
struct KWPracticeModel : KWModel<KWPracticeModel> {
    QString practiceId;
    /// When the run was made, in milliseconds since 1970.
    qint64 time = 0;
    /// The name; the service sends the code.
    QString subject;
    QString content;
    std::optional<double> weakKnowledgeNumber;
    /// 1 once the child has submitted the run.
    std::optional<double> submitStatus;
    std::optional<double> correctStatus;
    std::optional<double> totalCount;
    std::optional<double> rightCount;
    /// A `PracticeRun::Phase`.
    qint64 phase = PracticeRun::Begun;

    KW_FIELDS(practiceId, time, subject, content, weakKnowledgeNumber, submitStatus, correctStatus, totalCount,
              rightCount, phase)

    /// The subject comes as its code.
    static QByteArrayList readByHand() { return {"subject"}; }
    void modelCustomTransformFromDictionary(const Json& entry) { subject = PracticeRun::subjectOf(entry); }

    void jumpToPhase(qint64 next) { phase = next; }
    void transitionToNextPhase()
    {
        if (phase == PracticeRun::Begun || phase == PracticeRun::AwaitingReport)
            ++phase;
    }
};
