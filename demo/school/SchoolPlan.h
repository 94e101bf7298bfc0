#pragma once

#include "demo/school/Curriculum.h"

#include <QDate>

namespace demo {

enum ExamType { Midterm = 1, Final = 2, Monthly = 3, Contest = 4, Ordinary = 5, Joint = 6 };

struct ExamPlan {
    QString name;
    ExamType type;
    QDate date;
    /// The exam has the subjects up to this code.
    int lastSubjectCode = 9;
};

/// The pupil whose story the demo tells. Abilities are in standard deviations from the grade's mean.
struct SampleChildPlan {
    QString name;
    int classIndex;
    double firstAbility;
    double latestAbility;
    QString bestSubject;
    QString worstSubject;
};

/// Everything about a school that is not left to the dice.
struct SchoolPlan {
    /// Digits; the school's other ids begin with them, and they seed its dice.
    QString id;
    QString name;
    QString regionCode;
    Stage stage;
    /// When the grade entered the school; it leaves three years later.
    int entryYear;
    /// Whether the school lets parents see ranks. Averages are always shown.
    bool showsRanks;
    std::vector<int> classSizes;
    SampleChildPlan sampleChild;
    /// Newest first.
    std::vector<ExamPlan> exams;
};

/// With `large`, weekly tests bring the exams to 200.
SchoolPlan seniorSchoolPlan(bool large);
SchoolPlan juniorSchoolPlan();

} // namespace demo
