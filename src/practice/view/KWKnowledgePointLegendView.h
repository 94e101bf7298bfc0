#pragma once

#include "View/Base/View.h"

/// The column beside a pie that names its slices.
class KWKnowledgePointLegendView : public View {
    Q_OBJECT
public:
    /// Replaces the rows. A title without a colour, or a colour without a title, gets none.
    void renderWithColors(const QList<QColor>& colors, const QStringList& titles);
};
