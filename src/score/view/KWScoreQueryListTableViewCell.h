#pragma once

#include "ui/KWTableViewCell.h"

/// Two scores side by side.
class KWScoreQueryListTableViewCell : public KWTableViewCell {
    Q_OBJECT

public:
    KWScoreQueryListTableViewCell(const QString& leftText, const QString& rightText);
};
