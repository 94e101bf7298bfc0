/*
 * Offers a question's options as letter buttons and keeps track of the selected ones. setContent
 * derives from the correct answer how many letters to show and whether one or several can be
 * chosen, and then builds the cells. A press goes to toggle, which changes selectedSet and
 * recolours the cells; selectedAnswer reads the same set.
 */
#include "wrongbook/view/KWWrongQuestionDetailSelectionView.h"

#include "View/Base/KWGroupStackView.h"

#include <QRegularExpression>

namespace {

constexpr int optionsPerRow = 4;
constexpr int spacing = 15;

} // namespace

KWWrongQuestionDetailSelectionView::KWWrongQuestionDetailSelectionView()
    : View(theme::panel)
    , titleLabel(label(theme::secondary, 14, "选择答案"))
    , collectionView(new KWGroupStackView(optionsPerRow, spacing, spacing))
{
    KW_NAME_VIEWS(titleLabel, collectionView);
    collectionView->bottomMargin = spacing;
    collectionView->hide();
    setBottomLineWithColor(theme::separator, 0.5, theme::margin, theme::margin);
    column(this, {.margins = {theme::margin, 0, theme::margin, 0}}, {withHeight(titleLabel, 30), collectionView});
}

void KWWrongQuestionDetailSelectionView::setContent(const KWWQQuestionModel& question)
{
    if (question.type == AnswerType::Texts)
        handleCorrectAnswer(question.answer);

    selectedSet.clear();
    // toggle goes through this map, so it must not keep pointers to the cells of the previous
    // question.
    options.clear();
    QWidgetList cells;
    for (int index = 0; index < optionCount; ++index) {
        const QChar letter('A' + index);
        cells << (options[letter] = new KWSelectionCollectionCell(letter));
        onPress(cells.last(), [this, letter] { toggle(letter); });
    }
    collectionView->setContainViews(cells);
    collectionView->setVisible(optionCount > 0);
}

void KWWrongQuestionDetailSelectionView::handleCorrectAnswer(const QString& answer)
{
    static const QRegularExpression otherCharacters("[^A-Za-z]");
    // Drops separators and case: "b, F" becomes "BF". That makes two correct letters, hence
    // several choices, and max(4, 'F' - 'A' + 1) = 6 options, A to F. An answer of "C" keeps the
    // minimum of one full row, A to D.
    const QString handledAnswer = QString(answer).remove(otherCharacters).toUpper();
    correctSet = {handledAnswer.begin(), handledAnswer.end()};
    optionCount = optionsPerRow;
    for (const QChar letter : handledAnswer)
        optionCount = std::max(optionCount, letter.unicode() - 'A' + 1);
    titleLabel->setText(correctSet.size() <= 1 ? "选择答案（单选）" : "选择答案（多选）");
}

void KWWrongQuestionDetailSelectionView::toggle(QChar letter)
{
    // remove tells whether the letter was selected, so a second press takes it back. With one
    // correct letter a new press replaces the old choice: C after A leaves only C. With several it
    // is added.
    if (!selectedSet.remove(letter)) {
        if (correctSet.size() == 1)
            selectedSet.clear();
        selectedSet << letter;
    }
    for (const auto& [each, option] : options.asKeyValueRange())
        option->setSelected(selectedSet.contains(each));
}

QString KWWrongQuestionDetailSelectionView::selectedAnswer() const
{
    QList<QChar> letters = selectedSet.values();
    // A QSet has no order, so the letters are sorted: C pressed before A still gives "AC". Without
    // a selection the result is empty.
    std::ranges::sort(letters);
    return QString(letters.constData(), letters.size());
}
