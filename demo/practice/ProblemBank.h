#pragma once

#include "demo/school/Curriculum.h"

#include <QStringList>

namespace demo {

/// One thing that a problem asks. Its texts may hold pictures, written "[image NAME WIDTH HEIGHT]" or "[table …]".
struct ProblemBlock {
    /// "单选题", "解答题", …
    QString type;
    QString stem;
    /// Those of a choice, from A on.
    QStringList options;
    /// The right letters, or the result in words.
    QString answer;
    /// What a pupil who goes wrong is likely to answer.
    QString slip;
    QString explanation;
    /// One step to a line.
    QString solution;
};

struct Problem {
    int id = 0;
    const KnowledgePoint* topic = nullptr;
    /// From 1 to 5.
    int difficulty = 0;
    QString type;
    /// What several blocks have in common.
    QString description;
    QList<ProblemBlock> blocks;
    QString comment;
};

/// The practice problems of a subject, from practice/problems/; most subjects have none.
const QList<Problem>& problemBank(Stage stage, const Subject& subject);

} // namespace demo
