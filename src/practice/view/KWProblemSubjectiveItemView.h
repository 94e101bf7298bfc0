#pragma once

#include "ui/Button.h"

class KWProblemSubjectiveCardView;

/// "我的答案" with the child's answer to a subjective problem. Outside a report it has the two buttons of an answering
/// screen; they do nothing, since no answer is entered here.
class KWProblemSubjectiveItemView : public View {
    Q_OBJECT
public:
    static constexpr int titleHeight = 41;

    KWProblemSubjectiveItemView();

    /// In a report a missing answer is said to be missing. Hides both buttons whatever the flag.
    void setShowAsReprot(bool asReport);
    void renderWithAnswerText(const QString& text, const QStringList& imageUrls);
    void renderEmptyAsReport();
    /// Leaves only the input button.
    void cleanAllAnswer();

    const QString& answerText() const { return m_answerText; }

private:
    void showAnswer(const QString& text, const QStringList& imageUrls);

    Button* const inputAnswerButton;
    Button* const cleanButton;
    KWProblemSubjectiveCardView* const cardView;
    View* const inputArea;
    View* const answerArea;
    QString m_answerText;
    bool showAsReprot = false;
};
