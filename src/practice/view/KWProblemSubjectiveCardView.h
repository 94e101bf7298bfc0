#pragma once

#include "View/Base/KWStackView.h"
#include "ui/Label.h"

/// The bordered card with the child's written answer and, under it, its photos at the card's full width.
class KWProblemSubjectiveCardView : public View {
    Q_OBJECT
public:
    KWProblemSubjectiveCardView();

    /// A photo that cannot be had leaves a placeholder.
    void renderWithAnswerText(const QString& text, const QStringList& imageUrls);

private:
    Label* const answerLable;
    KWStackView* const imageContentView;
};
