#pragma once

#include "app/db/KWModel.h"

/// One thing that the child handed in for a problem.
struct KWPracticeProblemAnswerItem : KWModel<KWPracticeProblemAnswerItem> {
    /// "choice", "text" or "image".
    QString type;
    /// The option's letter, the typed text, or the photo's address.
    QString value;

    KW_FIELDS(type, value)
};

using AnswerItems = QList<KWPracticeProblemAnswerItem>;

/// The values of the items of one type, in order.
inline QStringList valuesOfType(const AnswerItems& answers, const QString& type)
{
    QStringList values;
    for (const KWPracticeProblemAnswerItem& answer : answers) {
        if (answer.type == type)
            values.append(answer.value);
    }
    return values;
}
