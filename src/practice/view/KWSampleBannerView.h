#pragma once

#include "View/Base/View.h"

/// Explains the practice to a parent whose child has no report yet, and offers the sample report.
class KWSampleBannerView : public View {
    Q_OBJECT

public:
    KWSampleBannerView();

signals:
    void bannerDidPress();
};
