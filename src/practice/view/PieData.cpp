/*
 * Turns counts into pie entries, pairing titles, values and colours by position or walking a run's
 * knowledge points in their order.
 */
#include "practice/view/PieData.h"

namespace pies {

PieData of(const QStringList& titles, const QList<int>& values, const QList<QColor>& colors)
{
    PieData data;
    // The titles set the length. A missing value becomes 0 and a missing colour an invalid QColor,
    // so a call without colours works.
    for (qsizetype index = 0; index < titles.size(); ++index)
        data.append({titles[index], values.value(index), colors.value(index)});
    return data;
}

PieData byDifficulty(const DifficultyCounts& counts)
{
    PieData data = of(difficultyTitles, {counts.begin(), counts.end()}, difficultyColors);
    // Zeros go only after the pairing, so each slice keeps its own colour: counts 3, 0, 2, 0, 0
    // leave a green 容易 and a blue 中等.
    data.removeIf([](const PieEntry& entry) { return entry.value == 0; });
    return data;
}

PieData byKnowledgePoint(const KWPracticeViewModel& run)
{
    const QHash<QString, int> counts = run.knowledgePointDict();
    PieData data;
    for (const QString& name : run.knowledgeNameArr()) {
        // The size before the append is the slice's index. With seven colours the eighth point has
        // index 7, and 7 % 7 = 0 gives blue again, now at 0.6 alpha.
        const QColor color = knowledgeColors[data.size() % knowledgeColors.size()];
        data.append({name, counts[name], data.size() < knowledgeColors.size() ? color : theme::withAlpha(color, 0.6)});
    }
    return data;
}

} // namespace pies
