#pragma once

#include "score/view/MedalCountView.h"

/// How many gold, silver and copper progress medals the child holds.
class KWProgressMedalView : public MedalCountView {
    Q_OBJECT

public:
    explicit KWProgressMedalView(const QStringList& medalArr)
        : MedalCountView({{"gold_big_icon", "Left"}, {"silver_big_icon", "Center"}, {"copper_big_icon", "Right"}},
                         medalArr)
    {
    }
};
