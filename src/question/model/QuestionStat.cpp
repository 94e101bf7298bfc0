/*
 * Adds up the points a child lost in one paper by question difficulty and picks advice for the
 * parent. ofPaper classes every question in the reply with difficulty::ofRate, then looks up the
 * stored result of the paper. If the school shows the grade rank, verdict chooses a text from that
 * result and the three sums. A general hint follows in either case.
 */
#include "question/model/QuestionStat.h"

#include "platform/Format.h"
#include "question/model/Difficulty.h"
#include "score/model/KWSchoolConfigModel.h"
#include "score/model/ScoreFigures.h"

namespace {

constexpr auto excellentText =
    "你孩子的%@成绩非常优秀，错的基础题通常是因为不重视或者不细心造成的，他都不会的难题能对的人也不多。";
constexpr auto weakText = "你孩子本科成绩比较弱，你要提醒他上课认真听讲，理解概念，"
                          "从基础知识开始多花时间练习，一步一步扎实学习，他的提升空间很大。";
constexpr auto simpleText = "你孩子的简单题失分最多，不要说马虎，很可能是他基础知识理解不到位。"
                            "这部分其实提分最容易，需要提醒孩子重视起来，上课时认真听讲，多做一些基础练习。";
constexpr auto middleText = "你孩子的中等题失分最多，需要他在掌握了基础知识后多做练习，把各项题目融汇贯通。";
constexpr auto hardText = "你孩子的难题失分最多，难题的提分比较困难，建议他在掌握好基础知识的情况下多练习，"
                          "多思考，可以尝试使用错题本之类的提分神器，举一反三。";
constexpr auto hintText = "你可以让孩子使用Quillmark试题解析或错题本看到每道题的难度和同学的得分率哦，快去试试吧。";

QString verdict(const KWSubjectScoreModel& result, float simple, float middle, float hard)
{
    const double defeated = figures::floatValue(result.gradeDefeatPercent);
    const std::pair<bool, QString> verdicts[] = {
        {defeated >= 0.85, format::fill(excellentText, result.subject)},
        {defeated < 0.25, weakText},
        {simple > std::max(middle, hard), simpleText},
        {middle > std::max(simple, hard), middleText},
        {hard > std::max(simple, middle), hardText},
    };
    const auto found = std::ranges::find(verdicts, true, &std::pair<bool, QString>::first);
    return found == std::end(verdicts) ? QString() : found->second;
}

} // namespace

QuestionStat QuestionStat::ofPaper(const QString& paperId, const Json& data)
{
    QMap<Difficulty, float> lost;
    for (const Json& question : data["questionStats"].items()) {
        const auto figure = [&](const char* key) { return question[key].number().value_or(0); };
        // The rate is the grade's points divided by the most it could have earned: 300 points from
        // 50 students on a 10-point question give 300 / 500 = 0.6, so Middle. Absent figures count
        // as 0, and 0 / 0 is NaN, which ofRate also classes as Middle.
        float& sum = lost[difficulty::ofRate(figure("gradeScore") / (figure("gradeNum") * figure("score")))];
        // Full marks minus the child's points: 4 out of 10 adds 6 to the sum, which starts at 0
        // when the difficulty first occurs.
        sum += figures::floatValue(figure("score"));
        sum -= figures::floatValue(figure("realScore"));
    }

    const float simple = lost[Difficulty::Simple];
    const float middle = lost[Difficulty::Middle];
    const float hard = lost[Difficulty::Hard];
    const auto results = KWSubjectScoreModel::findObjectsByProperty("paperId", paperId);
    QString judge;
    // Only a single match identifies the child's result. With none or several the judge stays
    // empty, without even the hint.
    if (results.size() == 1) {
        // Which verdict, if any, follows from the grade's beat share.
        if (KWSchoolConfigModel::current().isShowGradeRank)
            judge = verdict(results.first(), simple, middle, hard);
        judge += hintText;
    }
    return {.questionDetails = QuestionTypeScore::listFromJson(data["questionDetails"]),
            .simpleLostScore = simple,
            .middleLostScore = middle,
            .hardLostScore = hard,
            .judge = judge};
}
