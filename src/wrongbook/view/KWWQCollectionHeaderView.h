#pragma once

#include "ui/Label.h"

/// The three totals and the slogan above the subject folders.
class KWWQCollectionHeaderView : public View {
    Q_OBJECT

public:
    KWWQCollectionHeaderView();

    Label* const examNumLabel;
    Label* const subjectNumLabel;
    Label* const wrongNumLabel;
};
