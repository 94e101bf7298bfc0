#pragma once

#include "wrongbook/model/KWWQQuestionModel.h"
#include "wrongbook/view/KWSelectionCollectionCell.h"

class KWGroupStackView;

/// Lets a choice question be answered again, on a grid of letters.
class KWWrongQuestionDetailSelectionView : public View {
    Q_OBJECT

public:
    KWWrongQuestionDetailSelectionView();

    /// Starts with nothing selected. Only a question whose answers are texts changes the options.
    void setContent(const KWWQQuestionModel& question);
    /// Whether exactly the correct letters are selected.
    bool judgeAnswer() const { return selectedSet == correctSet; }
    /// The selected letters in the order of the alphabet.
    QString selectedAnswer() const;

private:
    void handleCorrectAnswer(const QString& answer);
    void toggle(QChar letter);

    Label* const titleLabel;
    KWGroupStackView* const collectionView;
    QMap<QChar, KWSelectionCollectionCell*> options;
    int optionCount = 0;
    QSet<QChar> correctSet;
    QSet<QChar> selectedSet;
};
