#pragma once

#include "demo/school/Paper.h"

#include <QStringList>

namespace demo {

/// The words of a question.
struct Wording {
    /// With line breaks.
    QString stem;
    /// The name of a drawing in figures/, if it has one.
    QString figure;
    /// Those of a choice, from A on.
    QStringList options;
    /// The steps of a written answer.
    QStringList solution;
};

/// From questions/<subject code>.txt. There a line "# <type>", perhaps followed by "junior" or "senior", begins the
/// questions of a type. Each takes a line: "[figure]stem | part | part …", with "//" for a line break. The parts are
/// the steps of the solution or else the options, the right one first.
Wording wordingOf(const Paper& paper, const Question& question);

} // namespace demo
