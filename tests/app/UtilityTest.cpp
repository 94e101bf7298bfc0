/*
 * Checks the lookups in KWUtility at their edges: codes and subjects without an entry, the
 * pictures they name, medal bounds and rounding. The functions are called with plain values and
 * need no fixture.
 */
#include "app/KWUtility.h"
#include "support/Testing.h"

#include <QFile>

using namespace KWUtility;

TEST(UtilityTest, CodesOutsideTheTablesHaveNoName)
{
    EXPECT_EQ(getExamTypeString(6), "联考");
    EXPECT_EQ(getSubjectName(7), "政治");
    EXPECT_EQ(getSubjectTypeWithSubjectName("地理"), 9);
    EXPECT_EQ(getSubjectTypeWithSubjectName("理科"), 10);
    // The last code is 2^32 + 1, which would turn into 1 if it were cut to 32 bits.
    for (const qint64 code : {-1LL, 11LL, (1LL << 32) + 1}) {
        EXPECT_EQ(getExamTypeString(code), "");
        EXPECT_EQ(getSubjectName(code), "");
    }
}

TEST(UtilityTest, EverySubjectsPictureExists)
{
    for (const char* subject :
         {"语文", "数学", "英语", "物理", "化学", "生物", "政治", "历史", "地理", "理科", "文科", "体育"}) {
        // The paths lie in Qt's resources, so a picture has to be built into the program to be
        // found.
        for (const auto pictureOf : {getSubjectImageNameWithSubjectName, getPracticeSubjectImageNameWithSubjectName,
                                     getWQCollectionViewSubjectImage})
            EXPECT_TRUE(QFile::exists(":/images/" + pictureOf(subject) + ".svg")) << pictureOf(subject).toStdString();
    }
    EXPECT_EQ(getSubjectImageWithSubjectName("体育"), "analytic_weizhi_icon");
}

TEST(UtilityTest, MedalsChangeAtTheirBounds)
{
    // As floats, 0.05, 0.15 and 0.3 lie just above their bounds.
    const std::pair<float, QString> scoreMedals[]{
        {0, ""},   {0.049f, "shen_big_icon"}, {0.05f, "ba_big_icon"},   {0.15f, "you_big_icon"},
        {NAN, ""}, {0.3f, "liang_big_icon"},  {0.5f, "liang_big_icon"}, {0.501f, ""}};
    // A fraction of 0, NaN or anything above 0.5 has no medal, while 0.5 itself still has one.
    for (const auto& [fraction, picture] : scoreMedals)
        EXPECT_EQ(getScoreMedalImage(fraction), picture) << fraction;

    // Pairs on both sides of a bound: 9 is still copper and 10 is silver.
    const std::pair<int, QString> progressMedals[]{
        {4, ""}, {5, "copper_icon"}, {9, "copper_icon"}, {10, "silver_icon"}, {14, "silver_icon"}, {15, "gold_icon"}};
    for (const auto& [places, picture] : progressMedals)
        EXPECT_EQ(getProgressMedalImage(places), picture) << places;
}

TEST(UtilityTest, HalvesRoundAwayFromZero)
{
    // Both inputs are exact in binary and so true halves; rounding to even would give 85.2 and
    // -0.2.
    EXPECT_EQ(numberWithFloat(85.25f), 85.3f);
    EXPECT_EQ(numberWithFloat(-0.25f), -0.3f);
}
