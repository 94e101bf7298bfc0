#pragma once

#include <vector>

namespace demo {

/// The scores of one group of pupils (a class or the grade). A group is never empty.
class Scores {
public:
    explicit Scores(std::vector<double> scores);

    int count() const { return int(m_values.size()); }
    double sum() const;
    /// To one decimal place, as schools publish it.
    double average() const;
    double highest() const { return m_values.front(); }
    int countAtLeast(double score) const;
    /// One more than the number of better scores, so that equal scores share a rank.
    int rankOf(double score) const;
    /// A rank beyond either end counts as that end.
    double scoreAtRank(int rank) const;
    /// Best first.
    const std::vector<double>& values() const { return m_values; }

private:
    std::vector<double> m_values;
};

} // namespace demo
