#pragma once

#include "score/model/KWExamModel.h"
#include "ui/KWTableView.h"

/// One exam as a card to share: a verdict and the medals for the total, then for each subject.
class KWScoreShareTableView : public KWTableView {
    Q_OBJECT

public:
    KWScoreShareTableView();

    void configScoreShareWithModel(const KWExamModel& examModel);
};
