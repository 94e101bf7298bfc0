#pragma once

#include "app/db/KWRecord.h"

/// A knowledge point that a problem examines.
struct KWProblemObjKnowledge : KWRecord<KWProblemObjKnowledge> {
    QString id;
    QString name;
    /// The points that it carries in the entrance exam.
    double score = 0;
    /// How likely that exam is to ask for it, from 0 to 1.
    double chance = 0;

    KW_FIELDS(id, name, score, chance)
};
