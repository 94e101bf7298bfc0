/*
 * Checks the texts of the improve tab's summary and of the key points screen from plain values,
 * without a window or a service. Tables of cases cover missing data and the edges of each band,
 * and the last test compares the progress text with and without an earlier exam.
 */
#include "improve/model/ImproveSummary.h"
#include "improve/model/KWImproveImportantViewModel.h"
#include "support/Testing.h"

using testing::ElementsAre;

namespace {

using ViewModel = KWImproveImportantViewModel;

const QString closingLine = "\nQuillmark智能练习功能帮你精准定位薄弱知识点，提供针对性习题，效率加努力，才能更快进步。";

} // namespace

TEST(ImproveSummary, SaysNoneForWhatIsMissing)
{
    // The change of rank is shown without its sign, and the picture gives the direction: -3
    // becomes "3名" with the down icon, and 0 has no icon. The fraction of the marks is cut, 12.7
    // to 12. With the first flag false everything says none; with the second false just the rank
    // does.
    const std::pair<ImproveSummary, QStringList> cases[] = {
        {{true, 5, true, 12.7, 3}, {"薄弱知识点3个", "中/高考占12分", "5名", "ranking_icon_up"}},
        {{true, -3, true, 9, 0}, {"薄弱知识点暂无", "暂无", "3名", "ranking_icon_down"}},
        {{true, 0, true, 0, 1}, {"薄弱知识点1个", "中/高考占0分", "0名", ""}},
        {{true, 5, false, 4, 1}, {"薄弱知识点1个", "中/高考占4分", "暂无", ""}},
        {{false, 5, true, 4, 1}, {"薄弱知识点暂无", "暂无", "暂无", ""}},
    };
    for (const auto& [summary, expected] : cases) {
        const auto items = summary.items();
        EXPECT_EQ((QStringList{items[0].text, items[2].text, items[3].text, items[3].imageName}), expected);
    }
}

TEST(KeyPoints, TheStandingHasThreeBands)
{
    // Each band includes its lower edge: 0.25 is in the middle one and 0.85 in the top one, while
    // values just below stay in the band beneath. A missing share is treated as the lowest.
    const std::pair<std::optional<double>, QString> cases[] = {
        {std::nullopt, "孩子的成绩并不理想"}, {0.249999999, "孩子的成绩并不理想"}, {0.25, "孩子处于学生密集"},
        {0.849999999, "孩子处于学生密集"},    {0.85, "孩子的整体成绩非常优秀"},
    };
    for (const auto& [share, opening] : cases) {
        const QString judge =
            ViewModel::viewModelWithExamModel(KWExamModel{.gradeDefeatPercent = share}, {}).improveJudge;
        // Compares the opening words alone, so the rest of the sentence may change.
        EXPECT_EQ(judge.left(opening.size()), opening);
    }
}

TEST(KeyPoints, ProgressNeedsAPreviousExamAndAlwaysEndsInTheClosingLine)
{
    const KWExamModel latest{.gradeDefeatPercent = 0.30,
                             .subjectScoreModels = {{.subject = "数学", .gradeDefeatPercent = 0.5}}};
    const ViewModel compared = ViewModel::viewModelWithExamModel(latest, KWExamModel{.gradeDefeatPercent = 0.25});
    // The step is the difference between the two shares, 0.30 - 0.25, written as 5%.
    EXPECT_EQ(compared.progressJudge, "本次考试你的孩子年级排名上升了5%，进步可喜呦！" + closingLine);
    EXPECT_THAT(compared.subjectsGradeDefeatPercent, ElementsAre(0.5));

    const ViewModel none = ViewModel::viewModelWithExamModel({}, {});
    EXPECT_EQ(none.advantageSubject + none.disadvantageSubject, "暂无暂无");
    EXPECT_EQ(none.improveJudge, "第一次使用需要等待考试后，Quillmark知道了你的只是弱项后才能查看。");
    // No exam at all and a first exam without a predecessor get the same welcome in place of a
    // comparison.
    for (const ViewModel& first : {none, ViewModel::viewModelWithExamModel(latest, {})}) {
        EXPECT_TRUE(first.progressJudge.startsWith("欢迎使用Quillmark！"));
        EXPECT_TRUE(first.progressJudge.endsWith("的进步！" + closingLine));
    }
}
