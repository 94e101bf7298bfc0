/*
 * Picks the wording for a standing in the grade from constant tables, by the medal that the
 * standing earns. The references it returns point at static entries, so callers may keep them.
 */
#include "score/model/ScoreVerdict.h"

#include "score/model/ScoreFigures.h"

const ScoreVerdict& ScoreVerdict::of(std::optional<float> gradeRankPersent)
{
    static constexpr ScoreVerdict unranked{0, "年级前", "0%", "", ""};
    static constexpr ScoreVerdict byMedal[]{
        {0, "未进年级前", "50%", "，加油啊，少年！", "，加油！"}, {1, "年级前", "5%", "，传说中的学神！", "，学神！"},
        {2, "年级前", "15%", "，学霸之气尽显！", "，学霸！"},     {3, "年级前", "30%", "，优秀的成绩！", "，优秀！"},
        {4, "年级前", "50%", "，超过了多数人！", "，不错！"},
    };
    // An empty optional compares below 0, so a missing share is unranked just like 0. The medal's
    // code is the index into the table, whose entries must therefore stay in the order 0 to 4.
    return gradeRankPersent > 0 ? byMedal[figures::calculateScoreMedalWithGradeRankPersent(gradeRankPersent)]
                                : unranked;
}

const ScoreVerdict& ScoreVerdict::of(std::optional<float> gradeRankPersent, bool isGradeRankShown)
{
    static constexpr ScoreVerdict hidden{0, "年级排名 ", "已隐藏", "", ""};
    return isGradeRankShown ? of(gradeRankPersent) : hidden;
}
