#pragma once

#include "score/model/KWExamModel.h"
#include "ui/KWTableViewCell.h"

/// An exam's type, date and total on a card.
class KWScoreQueryTableViewCell : public KWTableViewCell {
    Q_OBJECT

public:
    explicit KWScoreQueryTableViewCell(const KWExamModel& exam);
};
