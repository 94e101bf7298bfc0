#pragma once

#include "score/view/MedalCountView.h"

/// How many of each of the four score medals the child holds, the best first.
class KWScoreMedalView : public MedalCountView {
    Q_OBJECT

public:
    explicit KWScoreMedalView(const QStringList& medalArr)
        : MedalCountView({{"shen_big_icon", "Left"},
                          {"ba_big_icon", "CenterLeft"},
                          {"you_big_icon", "CenterRight"},
                          {"liang_big_icon", "Right"}},
                         medalArr)
    {
    }
};
