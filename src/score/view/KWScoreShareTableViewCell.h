#pragma once

#include "score/model/KWSubjectScoreModel.h"
#include "ui/KWTableViewCell.h"

/// One subject on the share card: a verdict on its standing in the grade, and its medals.
class KWScoreShareTableViewCell : public KWTableViewCell {
    Q_OBJECT

public:
    /// Says "年级排名 已隐藏" without medals where the school hides the grade rank.
    explicit KWScoreShareTableViewCell(const KWSubjectScoreModel& model, bool isGradeRankShown = true);
};
