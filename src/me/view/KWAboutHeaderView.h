#pragma once

#include "View/Base/View.h"

/// The application's logo and version on the brand's colour.
class KWAboutHeaderView : public View {
    Q_OBJECT

public:
    KWAboutHeaderView();
};
