#pragma once

#include "ui/KWTableViewCell.h"

/// Heads an exam in the exam list, and says whether a parent has signed it.
class KWScoreQueryListHeaderCell : public KWTableViewCell {
    Q_OBJECT

public:
    KWScoreQueryListHeaderCell(const QString& text, bool isSigned);
};
