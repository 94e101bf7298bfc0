#pragma once

#include "View/Base/View.h"

/// A pie's legend that also gives the child's mastery of each knowledge point in stars.
class KWKnowledgePointControllView : public View {
    Q_OBJECT
public:
    /// Replaces the rows. A title without a colour gets none.
    void renderWithTitles(const QStringList& titles, const QList<QColor>& colors, const QList<float>& levels);
};
