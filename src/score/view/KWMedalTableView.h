#pragma once

#include "ui/KWTableView.h"

/// Every stored exam, newest first, with the score and the two medals of its total and of each subject.
class KWMedalTableView : public KWTableView {
    Q_OBJECT

public:
    explicit KWMedalTableView(Style style = Style::Grouped);
};
