/*
 * Writes out the two schools of the demo as plain data, from which `School` builds its classes,
 * pupils and exams. An exam without a subject limit covers the stage's whole curriculum.
 */
#include "demo/school/SchoolPlan.h"

namespace demo {
namespace {

// These two limits are subject codes, not counts: 6 means six papers for seniors but five for
// juniors, who have no code 5.
constexpr int coreSubjects = 3;
constexpr int withSciences = 6;
constexpr std::size_t largeExamCount = 200;

} // namespace

SchoolPlan seniorSchoolPlan(bool large)
{
    SchoolPlan plan{
        .id = "31",
        .name = "云溪第一中学",
        .regionCode = "001033",
        .stage = Stage::Senior,
        .entryYear = 2025,
        .showsRanks = true,
        .classSizes = {42, 44, 45, 41, 43, 40},
        .sampleChild = {"林晓宇", 2, -0.1, 1.3, "数学", "英语"},
        .exams = {{"高二上学期期中考试", Midterm, {2026, 11, 10}},
                  {"高二10月月考", Monthly, {2026, 10, 9}, withSciences},
                  {"高一下学期期末考试", Final, {2026, 6, 29}},
                  {"高一五校联考", Joint, {2026, 5, 26}},
                  {"高一下学期期中考试", Midterm, {2026, 4, 21}},
                  {"高一上学期期末考试", Final, {2026, 1, 20}},
                  {"高一上学期期中考试", Midterm, {2025, 11, 11}},
                  {"高一入学摸底考试", Ordinary, {2025, 9, 3}, coreSubjects}},
    };
    // Goes on into the past, each test a week before the last entry, which keeps the list newest
    // first. After the eight exams above, the first test added is number 192 on 2025-08-27, and
    // the oldest is number 1.
    while (large && plan.exams.size() < largeExamCount) {
        const QString number = QString::number(largeExamCount - plan.exams.size());
        plan.exams.push_back({"第" + number + "次周测", Ordinary, plan.exams.back().date.addDays(-7), coreSubjects});
    }
    return plan;
}

SchoolPlan juniorSchoolPlan()
{
    // This child's ability falls from 0.5 to -0.3, while the senior one's rises.
    return {
        .id = "21",
        .name = "青禾实验学校",
        .regionCode = "001032",
        .stage = Stage::Junior,
        .entryYear = 2025,
        .showsRanks = false,
        .classSizes = {36, 38, 35, 37},
        .sampleChild = {"林晓晴", 0, 0.5, -0.3, "语文", "数学"},
        .exams = {{"初二12月月考", Monthly, {2026, 12, 8}, withSciences},
                  {"初二上学期期中考试", Midterm, {2026, 11, 12}},
                  {"初二10月月考", Monthly, {2026, 10, 13}, withSciences},
                  {"初一下学期期末考试", Final, {2026, 6, 25}},
                  {"初一学科素养竞赛", Contest, {2026, 5, 16}, coreSubjects},
                  {"初一下学期期中考试", Midterm, {2026, 4, 23}},
                  {"初一上学期期末考试", Final, {2026, 1, 15}}},
    };
}

} // namespace demo
