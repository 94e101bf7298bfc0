#pragma once

#include "app/db/KWModel.h"

/// One weak knowledge point of the child. The rows keep the order of the reply that brought them.
struct KWKnowledgePointModel : KWModel<KWKnowledgePointModel> {
    QString knowledgeId;
    /// Set by the writer, from the reply's group.
    QString subject;
    QString name;
    /// How well the child has mastered it.
    std::optional<double> level;
    /// How likely the entrance exam is to ask for it, from 0 to 1.
    std::optional<double> chance;
    /// The points that it carries there.
    std::optional<double> score;

    KW_FIELDS(knowledgeId, subject, name, level, chance, score)

    static KWKeyMap modelCustomPropertyMapper() { return {{"knowledgeId", "id"}}; }

    static QList<KWKnowledgePointModel> ofSubject(const QString& subject)
    {
        return excuteQueryWithCriteria("where subject = ? order by Id", {subject});
    }
};
