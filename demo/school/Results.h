#pragma once

#include "demo/school/Pupil.h"
#include "demo/school/Scores.h"

#include <map>
#include <optional>

namespace demo {

/// Every pupil's score in one exam, paper or question.
class Results {
public:
    /// The scores are in the order of the school's pupils.
    Results(const School& school, std::vector<double> scores);

    double of(const Pupil& pupil) const { return scores[pupil.index]; }
    const Scores& inGrade() const;
    const Scores& inClass(int classIndex) const;
    const Scores& inClassOf(const Pupil& pupil) const { return inClass(pupil.classIndex); }
    int gradeRank(const Pupil& pupil) const { return inGrade().rankOf(of(pupil)); }
    int classRank(const Pupil& pupil) const { return inClassOf(pupil).rankOf(of(pupil)); }

private:
    const School* school;
    std::vector<double> scores;
    mutable std::optional<Scores> grade;
    mutable std::map<int, Scores> classes;
};

} // namespace demo
