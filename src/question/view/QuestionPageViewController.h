#pragma once

#include "question/model/QuestionFacts.h"
#include "ui/KWViewController.h"

class KWQuestionAnswerView;
class KWQuestionTitleView;
class KWQuestionView;
class ScrollView;

/// The base of the screens that show one question of a list in full, with a tool bar that steps through the list.
class QuestionPageViewController : public KWViewController {
    Q_OBJECT

protected:
    /// `bottomRoom` stays empty under the last block.
    QuestionPageViewController(const QString& title, int currentIndex, int count, int bottomRoom = 0);

    int currentIndex() const { return m_currentIndex; }
    /// Fills the blocks, which are not in sight before the first call.
    void showQuestion(const QuestionContent& question);
    /// A step has changed `currentIndex`.
    virtual void didStep() = 0;

    void rightBarButtonPressed() override;

private:
    View* makeToolView();
    void step(int distance);
    /// A button that leads nowhere is disabled, and shown with that opacity.
    void updateToolView(qreal disabledOpacity);
    void showBigImagesWithIndex(int index);

    int m_currentIndex;
    const int count;
    QuestionContent shownQuestion;

    ScrollView* const rootScrollView;
    KWQuestionTitleView* const titleView;
    KWQuestionView* const questionView;
    KWQuestionAnswerView* const myAnswerView;
    KWQuestionAnswerView* const correctAnswerView;
    Label* const positionLabel;
    Button* const leftButton;
    Button* const rightButton;
};
