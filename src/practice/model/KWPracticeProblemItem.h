#pragma once

#include "app/db/KWRecord.h"

/// One piece of a problem's text: words, or a picture that stands among them.
struct KWPracticeProblemItem : KWRecord<KWPracticeProblemItem> {
    /// "text", "image" or "table"; a table comes as a picture.
    QString type;
    /// The words, or the picture's address.
    QString value;
    /// The picture's size in points.
    std::optional<double> width;
    std::optional<double> height;

    KW_FIELDS(type, value, width, height)

    static KWKeyMap modelCustomPropertyMapper()
    {
        return {{"type", "t"}, {"value", "v"}, {"width", "w"}, {"height", "h"}};
    }

    static KWPracticeProblemItem text(const QString& words) { return {.type = "text", .value = words}; }
    bool isText() const { return type == "text"; }
};

/// A stem, an option, an answer or any other text of a problem.
using ProblemItems = QList<KWPracticeProblemItem>;

/// The words, with one object replacement character for each picture.
inline QString plainText(const ProblemItems& items)
{
    QString text;
    for (const KWPracticeProblemItem& item : items)
        text += item.isText() ? item.value : QChar(QChar::ObjectReplacementCharacter);
    return text;
}
