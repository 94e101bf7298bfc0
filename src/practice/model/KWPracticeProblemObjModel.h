#pragma once

#include "practice/model/KWProblemObjBlocks.h"
#include "practice/model/KWProblemObjKnowledge.h"
#include "practice/model/KWProblemObjReference.h"

/// The content of a problem. Answers and teaching texts come only with its analysis.
struct KWPracticeProblemObjModel : KWRecord<KWPracticeProblemObjModel> {
    ProblemItems mainStem;
    QString type;
    KWProblemObjBlocks blocks;
    QList<KWProblemObjKnowledge> knowledges;
    QList<KWProblemObjReference> reference;
    ProblemItems comment;
    // The content source's own figures, which no screen shows.
    qint64 difficulty = 0;
    qint64 quality = 0;
    QString subject;
    QString period;
    qint64 id = 0;
    qint64 refer_times = 0;

    KW_FIELDS(mainStem, type, blocks, knowledges, reference, comment, difficulty, quality, subject, period, id,
              refer_times)

    static KWKeyMap modelCustomPropertyMapper()
    {
        return {{"mainStem", "description"}, {"reference", "refer_exampapers"}};
    }
};
