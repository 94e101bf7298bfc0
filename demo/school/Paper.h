#pragma once

#include "demo/school/Curriculum.h"
#include "demo/school/Dice.h"
#include "demo/school/Results.h"

namespace demo {

class Exam;

struct Question {
    /// The place in the paper; the printed number is one more.
    int index = 0;
    /// Unique in the whole service: the paper's id and two digits.
    QString id;
    /// "第3题"
    QString name;
    /// "选择题", "解答题", …
    QString type;
    bool isObjective = false;
    double fullMarks = 0;
    const KnowledgePoint* knowledgePoint = nullptr;
    /// About the share of the marks that an average pupil loses, from 0 to 1.
    double difficulty = 0;
    /// The right letter of an objective question; else empty.
    QString answer;
    /// The marks that each step of a written solution carries, together its full marks; empty for a choice and for an
    /// essay, which are marked as a whole.
    QList<double> stepMarks;
};

/// One subject of one exam. Its questions are set, and sat, when first asked for.
class Paper {
public:
    Paper(const Exam& exam, const Subject& subject);

    const Exam& exam;
    const Subject& subject;
    /// The exam's id and the subject's code.
    const QString id;

    double fullMarks() const;
    const std::vector<Question>& questions() const;
    const Question* findQuestion(const QString& questionId) const;

    double points(const Pupil& pupil, const Question& question) const;
    /// The letter that the pupil chose in an objective question; else empty.
    QString answerOf(const Pupil& pupil, const Question& question) const;
    /// The sums of the pupils' points.
    const Results& results() const;
    const Results& results(const Question& question) const;

private:
    Dice dice;
    mutable std::vector<Question> m_questions;
    mutable std::optional<Results> totals;
    mutable std::map<int, Results> questionResults;
};

} // namespace demo
