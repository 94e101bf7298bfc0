/*
 * Totals the stored weak points with one query, takes the rank change from the exam it is given,
 * and then words these figures as four cells. Wording needs no further query, so the cells show
 * the state at the time of the fetch.
 */
#include "improve/model/ImproveSummary.h"

#include "platform/Format.h"
#include "report/model/KWKnowledgePointModel.h"
#include "score/model/KWSchoolConfigModel.h"

ImproveSummary ImproveSummary::fetch(const std::optional<KWExamModel>& latestExam, qsizetype examCount)
{
    // The lookups below use the column texts of this select as keys, so both must change together.
    // Over no rows SQL's sum is null, which ends as 0.
    const SqlRow totals =
        KWKnowledgePointModel::excuteQueryWithSql("select sum(score), count(knowledgeId) from KWKnowledgePointModel")
            .value(0);
    return {.hasExam = examCount > 0,
            .rankChange = latestExam ? latestExam->gradeRankChange : 0,
            .hasMoreExam = examCount != 1,
            .score = totals.value("sum(score)").number().value_or(0),
            .knowledgeCount = totals.value("count(knowledgeId)").integer().value_or(0),
            .isRankChangeHidden = !KWSchoolConfigModel::current().isShowGradeRank};
}

std::array<KWTableItem, 4> ImproveSummary::items() const
{
    KWTableItem points{.text = "薄弱知识点暂无", .additionJudge = true};
    KWTableItem worth{.text = "暂无", .additionJudge = true};
    KWTableItem change{.text = "暂无", .additionJudge = true};
    // Each item is replaced whole, so its mark for a missing figure goes with the old text.
    if (hasExam && knowledgeCount != 0) {
        points = {format::fill("薄弱知识点%@个", knowledgeCount)};
        worth = {format::fill("中/高考占%d分", format::truncated(score))};
    }
    if (hasExam && hasMoreExam && isRankChangeHidden) {
        change = {KWSchoolConfigModel::hiddenText};
    } else if (hasExam && hasMoreExam) {
        // The arrow carries the direction, not the text: -3 gives "3名" with the down arrow, and 0
        // gives "0名" with none.
        change = {format::fill("%@名", rankChange).remove('-')};
        if (rankChange != 0)
            change.imageName = rankChange > 0 ? "ranking_icon_up" : "ranking_icon_down";
    }
    return {points, {"年级排名升降"}, worth, change};
}
