#pragma once

#include "practice/model/KWPracticeViewModel.h"
#include "ui/Theme.h"

struct PieEntry {
    QString title;
    /// A plain count; the chart works out its share.
    int value = 0;
    /// A slice without a colour is grey and gets no row in a legend.
    QColor color;
};

using PieData = QList<PieEntry>;

/// The practice screens' pies, in which a colour means the same on every card.
namespace pies {

inline const QStringList difficultyTitles{"容易", "较易", "中等", "较难", "困难"};
inline const QList<QColor> difficultyColors{theme::green, theme::teal, theme::blue, theme::primary, theme::accent};
inline const QList<QColor> knowledgeColors{theme::blue,   theme::primary, theme::green, theme::purple,
                                           theme::accent, theme::navy,    theme::pink};

/// Each value under the title and in the colour at its place.
PieData of(const QStringList& titles, const QList<int>& values, const QList<QColor>& colors = {});
/// One slice for each difficulty that occurs.
PieData byDifficulty(const DifficultyCounts& counts);
/// One slice for each knowledge point. Beyond the palette its colours return, paler.
PieData byKnowledgePoint(const KWPracticeViewModel& run);

} // namespace pies
