#pragma once

#include "ui/KWViewController.h"

/// One tall picture that explains how a school publishes scores.
class KWScorePublishFlowViewController : public KWViewController {
    Q_OBJECT

public:
    KWScorePublishFlowViewController();
};
