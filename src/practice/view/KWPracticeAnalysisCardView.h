#pragma once

#include "ui/RichLabel.h"

/// One teaching text of a problem under its name in brackets. With an empty text the name stands alone.
class KWPracticeAnalysisCardView : public View {
    Q_OBJECT
public:
    explicit KWPracticeAnalysisCardView(const QString& name);

    void setDetailAttrString(const RichText& text) { detailLabel->setText(text); }

private:
    RichLabel* const detailLabel;
};
