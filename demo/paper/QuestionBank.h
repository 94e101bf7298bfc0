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
    /// What a pupil who goes wrong writes in place of the solution's last step. An essay has none: it is marked as a
    /// whole.
    QString slip;
};

/// From questions/<subject code>.txt. There a line "# <type>", perhaps followed by "junior" or "senior", begins the
/// questions of a type. Each takes a line: "[figure]stem | part | part …", with "//" for a line break. The parts are
/// the steps of the solution or else the options, the right one first. A written answer's last step may be followed
/// by " ~ " and its slip. A line may draw its numbers and words (see Numbers.h); one that begins "«»" is drawn with
/// the line before it, as the questions on a passage are with the passage.
Wording wordingOf(const Paper& paper, const Question& question);

/// A written answer as a pupil put it down, and the mark that the teacher set after each step.
struct WrittenAnswer {
    enum Mark { None, Tick, Cross };
    struct Step {
        QString text;
        Mark mark = None;
    };
    /// Empty for an answer that earned nothing, which was left blank.
    QList<Step> steps;
};

/// The marks that each step of the solution carries: the full marks shared out in whole marks, as evenly as they go.
/// None for an essay, which is marked as a whole.
QList<double> stepMarks(const Wording& wording, double fullMarks);

/// The pupil writes the steps whose marks the points pay for, and then, having lost points, goes wrong and writes the
/// slip, which the teacher crosses. An essay is written as far as the points pay for, and breaks off, but for at least
/// one step. Only full marks end in a tick.
WrittenAnswer writtenAnswer(const Wording& wording, double points, double fullMarks);

} // namespace demo
