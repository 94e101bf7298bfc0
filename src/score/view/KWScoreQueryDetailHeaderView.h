#pragma once

#include "ui/Label.h"

/// Heads the transcript with the child's name and the exam's.
class KWScoreQueryDetailHeaderView : public View {
    Q_OBJECT

public:
    static constexpr int headerHeight = 143;

    KWScoreQueryDetailHeaderView();

    void setExamName(const QString& examName) { examNameLabel->setText(examName); }

private:
    Label* examNameLabel;
};
