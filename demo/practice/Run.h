#pragma once

#include "demo/practice/ProblemBank.h"
#include "demo/school/Pupil.h"

#include <QDateTime>

namespace demo {

/// One pupil's go at the problems of a subject. How it went follows from the pupil's skills.
struct Run {
    enum Kind { SelfPractice, Tutoring };
    enum Progress { Open, Submitted, Corrected };

    QString id;
    Kind kind;
    const Pupil* pupil;
    const Subject* subject;
    QDateTime time;
    Progress progress;

    const QList<Problem>& problems() const;
    /// 1 is right and 0 wrong; a problem with steps or several blocks may also be half right.
    double scoreOf(const Problem& problem) const;
    /// The pupil's mastery of a topic, from 1 to 10.
    int levelBefore(const KnowledgePoint& topic) const;
    int levelAfter(const KnowledgePoint& topic) const;
    /// Nobody corrects a self practice: it is marked as it is handed in.
    void submit() { progress = std::max(progress, kind == Tutoring ? Submitted : Corrected); }
};

} // namespace demo
