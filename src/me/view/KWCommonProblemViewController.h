#pragma once

#include "ui/KWViewController.h"

/// Answers the parents' usual questions.
class KWCommonProblemViewController : public KWViewController {
    Q_OBJECT

public:
    KWCommonProblemViewController();
};
