#pragma once

#include "wrongbook/model/KWWQQuestionModel.h"

#include <QLineF>
#include <QRectF>

#include <variant>

/// Where everything goes on the pages of an exported book, in points from a page's top left corner.
namespace pageLayout {

inline constexpr QSize pageSize{595, 842};

struct NewPage {};

struct Text {
    QString text;
    QRectF frame;
    int fontSize;
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct Rule {
    QLineF line;
};

struct Logo {
    QRectF frame;
};

struct Picture {
    QString address;
    /// The part that is drawn, in pixels.
    QRectF source;
    QRectF frame;
};

/// Follows each question's block.
struct QuestionDone {};

using Step = std::variant<NewPage, Text, Rule, Logo, Picture, QuestionDone>;

struct Book {
    SemesterQuestions questions;
    bool withAnswers = false;
    /// By address. A question whose picture is not among them is left out.
    QHash<QString, QSize> pictureSizes{};
    QSizeF logoSize{};
    QString siteAddress{};
};

/// The pictures that the book may show, in its order.
QStringList addressesOf(const SemesterQuestions& questions, bool withAnswers);
/// Empty when there is no question to draw.
QList<Step> stepsOf(const Book& book);

} // namespace pageLayout
