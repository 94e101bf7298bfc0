#include "practice/model/LostPoints.h"

LostPoints LostPoints::fromQuestionStats(const Json& questionStats)
{
    LostPoints sums;
    for (const Json& question : questionStats.items()) {
        const auto figure = [&](const char* key) { return question[key].number().value_or(0); };
        // A question without marks or pupils has no finite rate: 0 ÷ 0 ends up in the middle, infinity as simple.
        const double rate = figure("gradeScore") / (figure("gradeNum") * figure("score"));
        double& sum = rate < 0.45 ? sums.hard : rate > 0.75 ? sums.simple : sums.middle;
        sum += float(figure("score")) - float(figure("realScore"));
    }
    return sums;
}
