/*
 * Pure calculations on exam figures are pinned here by tables of inputs and expected results, with
 * no service or database involved. Most cases go in as the JSON an exam arrives in, pass through
 * examWithFigures and come out as medals, shares or picked subjects. The helpers at the top build
 * that JSON from optional numbers, so an unknown figure is tested beside a zero one. The last test
 * covers finding the child's own class among class names.
 */
#include "score/model/ScoreFigures.h"

#include "score/model/ScoreSheet.h"
#include "support/Testing.h"

using figures::Number;
using figures::Road;

namespace {

// An empty optional becomes a JSON null, which is how an unknown figure differs from a figure of
// 0.
QJsonValue member(Number number)
{
    return number ? QJsonValue(*number) : QJsonValue();
}

KWExamModel ranked(Number rank, Number size)
{
    return figures::examWithFigures(QJsonObject{{"gradeRank", member(rank)}, {"gradeStudentNum", member(size)}}, {},
                                    Road::Stored);
}

} // namespace

// The medal follows from rank divided by size: 3 of 150 is 0.02 and earns 1, 7 of 100 earns 2, 10
// of 20 still earns 4 and 11 of 20 earns nothing. An unknown or zero rank, or a group of 0, earns
// nothing either.
TEST(ScoreFigures, AwardsTheScoreMedalBySinglePrecisionBands)
{
    // 1 / 20, 5 / 100, 3 / 20 and 6 / 20 lie just above their decimal bounds in single precision.
    const std::tuple<Number, Number, int> cases[]{{3, 150, 1}, {7, 100, 2}, {1, 20, 2},  {5, 100, 2},
                                                  {3, 20, 3},  {6, 20, 4},  {10, 20, 4}, {11, 20, 0},
                                                  {0, 20, 0},  {{}, 20, 0}, {3, 0, 0}};
    for (const auto& [rank, size, medal] : cases)
        EXPECT_EQ(ranked(rank, size).scoreMedal, medal) << rank.value_or(-1) << " of " << *size;
}

TEST(ScoreFigures, AwardsTheProgressMedalOnlyBetweenTwoKnownRanks)
{
    // The gain is the previous rank minus the present one, so 17 to 12 gives 5. Medal 3 starts at
    // a gain of 5, medal 2 at 10 and medal 1 at 15. A missing or zero rank makes the gain 0, not a
    // large jump.
    const std::tuple<Number, Number, int, int> cases[]{
        {12, 16, 4, 0},  {12, 17, 5, 3},  {12, 21, 9, 3}, {12, 22, 10, 2}, {12, 26, 14, 2},
        {12, 27, 15, 1}, {12, 10, -2, 0}, {12, {}, 0, 0}, {{}, 20, 0, 0},  {0, 20, 0, 0}};
    for (const auto& [rank, previous, gain, medal] : cases) {
        EXPECT_EQ(figures::placesGained(rank, previous), gain);
        EXPECT_EQ(figures::calculateProgressMedalWithClassRank(rank, previous), medal) << gain;
    }
}

TEST(ScoreFigures, DerivesAShareOnlyForARankInAGroupOfSeveral)
{
    // The share is the part of the others that the rank beats: 4 of 17 gives 13 / 16 = 0.8125. A
    // rank beyond the group, such as 45 of 40, stops at 0, while a group of one has no share at
    // all; both read "0%".
    const std::tuple<Number, Number, Number, const char*> cases[]{
        {1, 40, 1, "100%"}, {40, 40, 0, "0%"},  {45, 40, 0, "0%"}, {4, 17, 0.8125, "81.2%"}, {1, 1, {}, "0%"},
        {12, 0, {}, "0%"},  {12, {}, {}, "0%"}, {0, 40, {}, "0%"}, {{}, 40, {}, "0%"}};
    for (const auto& [rank, size, share, text] : cases) {
        EXPECT_EQ(ranked(rank, size).gradeDefeatPercent, share) << rank.value_or(-1) << " of " << size.value_or(-1);
        EXPECT_EQ(scoreSheet::shareText(share), text);
    }
    EXPECT_EQ(scoreSheet::shareText(qQNaN()), "0%");
    EXPECT_EQ(scoreSheet::shareText(qInf()), "0%");
}

TEST(ScoreFigures, PicksTheOutstandingSubjectsByEachRoadsRule)
{
    // In a grade of 101, rank r beats (101 - r)%. The subjects are named a, b, c…
    struct Case {
        int examRank;
        QList<int> subjectRanks;
        QString immediate;
        QString stored;
    };
    // For the first case the exam beats 50% and the subjects beat 60, 70, 52, 30 and 44%, so b
    // lies furthest above and d furthest below. Shares of 52 and 48% are too close to count. Among
    // equals the first subject wins.
    const Case cases[]{
        {51, {41, 31, 49, 71, 57}, "b d", "b d"},
        {51, {49, 53}, "- -", "- -"},
        // 0.55 and 0.45 lie exactly 0.05 from 0.5; in single precision both gaps come out a little wider.
        {51, {46, 56}, "a b", "a b"},
        {51, {31, 31, 71, 71}, "a c", "a c"},
        {51, {1}, "- -", "a -"},
        {51, {}, "- -", " "},
        {51, {110, 120}, "- b", "- a"},
        {51, {0, 51}, "- -", "- -"},
        {0, {1, 100}, "- -", "- -"},
    };
    for (const Case& test : cases) {
        QJsonArray subjects;
        for (int rank : test.subjectRanks)
            subjects.append(
                QJsonObject{{"subject", QString(char('a' + subjects.size()))}, {"gradeRank", rank}, {"gradeNum", 101}});
        const QJsonObject object{{"gradeRank", test.examRank}, {"gradeStudentNum", 101}, {"detailList", subjects}};
        const auto picked = [&](Road road) {
            const KWExamModel exam = figures::examWithFigures(object, {}, road);
            return QString(exam.advantageSubject + " " + exam.disAdvantageSubject);
        };
        SCOPED_TRACE(testing::PrintToString(test.subjectRanks));
        EXPECT_EQ(picked(Road::Immediate), test.immediate);
        EXPECT_EQ(picked(Road::Stored), test.stored);
    }
}

TEST(ScoreSheet, FindsTheOneClassThatEndsTheChildsClassName)
{
    // The number must match as a whole: "2" does not match a class 12, nor "21" the year 2021. An
    // empty name matches nothing, and -1 means that no class was found.
    const std::tuple<QString, QStringList, int> cases[]{{"高一(12)班", {"1", "2", "12"}, 2},
                                                        {"2025级3班", {"2", "3", "5", "25"}, 1},
                                                        {"2021级1班", {"21", "1"}, 1},
                                                        {"高一(4)班", {"", "1"}, -1},
                                                        {"", {"1"}, -1}};
    for (const auto& [fullName, names, own] : cases) {
        QList<KWOtherClassIndexModel> classes;
        for (const QString& name : names)
            classes.emplaceBack().className = name;
        EXPECT_EQ(scoreSheet::ownClassIndex(classes, fullName), own) << fullName.toStdString();
    }
}
