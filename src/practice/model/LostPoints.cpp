#include "practice/model/LostPoints.h"

#include "question/model/Difficulty.h"

LostPoints LostPoints::fromQuestionStats(const Json& questionStats)
{
    QMap<Difficulty, double> lost;
    for (const Json& question : questionStats.items()) {
        const auto figure = [&](const char* key) { return question[key].number().value_or(0); };
        // A question without marks or pupils has no finite rate: 0 ÷ 0 ends up in the middle, infinity as simple.
        const double rate = figure("gradeScore") / (figure("gradeNum") * figure("score"));
        lost[difficulty::ofRate(rate)] += float(figure("score")) - float(figure("realScore"));
    }
    return {.simple = lost[Difficulty::Simple], .middle = lost[Difficulty::Middle], .hard = lost[Difficulty::Hard]};
}
