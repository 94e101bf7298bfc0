#pragma once

#include "score/model/KWSchoolConfigModel.h"
#include "ui/KWTableViewCell.h"
#include "ui/RichLabel.h"

/// One line of the transcript: a subject with its score, its two medals and the averages, of which those that the
/// school hides read "已隐藏".
class KWScoreQueryDetailCell : public KWTableViewCell {
    Q_OBJECT

public:
    explicit KWScoreQueryDetailCell(const KWSubjectScoreModel& model, const KWSchoolConfigModel& school = {});

    RichLabel* const leftLabel;
    RichLabel* const rightLabel;
    /// The score medal and the progress medal.
    ImageView* const titleImageView;
    ImageView* const badgeImageView;
    /// Covers both medals; hidden.
    View* const medalTapAreaView;
};
