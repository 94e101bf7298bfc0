/*
 * Holds one score per pupil and builds the `Scores` of the grade or of a class when first asked,
 * then keeps them.
 */
#include "demo/school/Results.h"

#include "demo/school/School.h"

namespace demo {

Results::Results(const School& school, std::vector<double> scores)
    : school(&school)
    , scores(std::move(scores))
{
}

const Scores& Results::inGrade() const
{
    if (!grade)
        grade.emplace(scores);
    return *grade;
}

const Scores& Results::inClass(int classIndex) const
{
    if (!classes.contains(classIndex)) {
        const SchoolClass& schoolClass = school->classes()[classIndex];
        // Works because a class's pupils stand side by side, in the same order as the scores.
        const auto first = scores.begin() + schoolClass.firstPupil;
        classes.emplace(classIndex, std::vector(first, first + schoolClass.size));
    }
    return classes.at(classIndex);
}

} // namespace demo
