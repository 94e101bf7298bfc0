/*
 * Rates a question by the grade's average divided by the full marks, and writes the texts that
 * explain the rating. Stars and title share isRated and ofRate, so both treat an unrated question
 * alike, with 0 stars or an empty title. The statistics do not depend on the rating and are
 * written for any question.
 */
#include "question/model/Difficulty.h"

#include "platform/Format.h"
#include "score/model/ScoreFigures.h"

using figures::floatValue;

namespace difficulty {
namespace {

// Guards both divisors of the rate: the number of students and the full marks.
bool isRated(const QuestionFacts& question)
{
    return floatValue(question.gradeNum) != 0 && floatValue(question.score) != 0;
}

float gradeAverage(const QuestionFacts& question)
{
    return floatValue(question.gradeScore) / floatValue(question.gradeNum);
}

QString groupLine(const QString& group, figures::Number count, figures::Number points, figures::Number withFullMarks)
{
    // Dividing by a count of 0 gives infinity or NaN, which is shown as "--". With 20 students,
    // 1500 points read 75.00, and 5 full marks read 25.00 after the factor 100.
    const auto perHead = [count](figures::Number total, float factor) {
        const float figure = floatValue(total) / floatValue(count) * factor;
        return std::isfinite(figure) ? format::fixed(figure, 2) : "--";
    };
    return format::fill("%@平均分%@分，满分率%@%%", group, perHead(points, 1), perHead(withFullMarks, 100));
}

} // namespace

// Both limits belong to Middle: 0.45 and 0.75 are neither below the one nor above the other. An
// average of 60 out of 100 gives 0.6, also Middle.
Difficulty ofRate(double rate)
{
    if (rate < 0.45)
        return Difficulty::Hard;
    return rate > 0.75 ? Difficulty::Simple : Difficulty::Middle;
}

int stars(const QuestionFacts& question)
{
    // In single precision, unlike the title: at exactly 0.45 the two disagree.
    return isRated(question) ? int(ofRate(gradeAverage(question) / floatValue(question.score))) : 0;
}

QString title(const QuestionFacts& question)
{
    static const QMap<Difficulty, QString> titles{{Difficulty::Simple, "题目难度：简单"},
                                                  {Difficulty::Middle, "题目难度：中等"},
                                                  {Difficulty::Hard, "题目难度：难"}};
    return isRated(question) ? titles[ofRate(double(gradeAverage(question)) / floatValue(question.score))] : QString();
}

QString statistics(const QuestionFacts& question)
{
    return groupLine("班级", question.classNum, question.classScore, question.classManfen) + '\n' +
           groupLine("年级", question.gradeNum, question.gradeScore, question.gradeManfen);
}

} // namespace difficulty
