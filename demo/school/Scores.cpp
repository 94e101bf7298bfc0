/*
 * Keeps a group's scores sorted from best to worst, an order set once in the constructor, so that
 * counts and ranks come from binary searches and the score at a rank is a plain index.
 */
#include "demo/school/Scores.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace demo {

Scores::Scores(std::vector<double> scores)
    : m_values(std::move(scores))
{
    std::sort(m_values.data(), m_values.data() + m_values.size(), std::greater());
}

double Scores::sum() const
{
    return std::accumulate(m_values.begin(), m_values.end(), 0.0);
}

double Scores::average() const
{
    return std::round(sum() * 10 / count()) / 10;
}

int Scores::countAtLeast(double score) const
{
    return int(std::upper_bound(m_values.begin(), m_values.end(), score, std::greater()) - m_values.begin());
}

int Scores::rankOf(double score) const
{
    // With 90, 80, 80, 70 and a score of 80, one better score lies before the first 80, so the
    // rank is 2, while countAtLeast goes past both 80s and gives 3.
    return 1 + int(std::lower_bound(m_values.begin(), m_values.end(), score, std::greater()) - m_values.begin());
}

double Scores::scoreAtRank(int rank) const
{
    return m_values[std::clamp(rank, 1, count()) - 1];
}

} // namespace demo
