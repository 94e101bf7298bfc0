/*
 * Drives the answer grid of a wrong question the way a child would: a question goes in through
 * setContent, letters are clicked, and the selection is read back and judged. The fixture shows
 * one grid in a window, and a test may hand it several questions in turn. Each setContent is
 * followed by gui::settle before the options are read or clicked.
 */
#include "support/gui/WindowTest.h"

#include "wrongbook/view/KWWrongQuestionDetailSelectionView.h"

using testing::ElementsAre;

namespace {

KWWQQuestionModel choice(const QString& answer, AnswerType type = AnswerType::Texts)
{
    KWWQQuestionModel question;
    question.type = type;
    question.answer = answer;
    return question;
}

class ChoiceGrid : public WindowTest {
protected:
    ChoiceGrid() { show(grid); }

    QStringList letters() const
    {
        QStringList shown;
        for (auto* option : gui::findAll<KWSelectionCollectionCell>({}, grid))
            shown << option->title();
        return shown;
    }

    void choose(const QString& letter) { gui::click(gui::findText(letter, grid)); }

    KWWrongQuestionDetailSelectionView* const grid = new KWWrongQuestionDetailSelectionView;
};

} // namespace

TEST_F(ChoiceGrid, ASingleAnswerKeepsOneOptionAndIsJudgedByItsLetter)
{
    grid->setContent(choice("B"));
    gui::settle();
    EXPECT_THAT(letters(), ElementsAre("A", "B", "C", "D"));
    EXPECT_TRUE(gui::showsText("选择答案（单选）", grid));
    // The height is 30 without options plus 44 for a row of them: four letters fill one row and
    // give 74, a fifth starts another and gives 118.
    EXPECT_EQ(grid->height(), 74);
    choose("A");
    choose("C");
    EXPECT_EQ(grid->selectedAnswer(), "C");
    EXPECT_FALSE(grid->judgeAnswer());
    choose("B");
    EXPECT_EQ(grid->selectedAnswer(), "B");
    EXPECT_TRUE(grid->judgeAnswer());
}

TEST_F(ChoiceGrid, SeveralAnswersAreToggledFreely)
{
    // Separators and letter case do not matter here. The answer is met by A, C and D, and the
    // selection reads ACD although D is clicked first.
    grid->setContent(choice("a、c,D"));
    gui::settle();
    EXPECT_TRUE(gui::showsText("选择答案（多选）", grid));
    for (const char* letter : {"D", "A", "C"})
        choose(letter);
    EXPECT_EQ(grid->selectedAnswer(), "ACD");
    EXPECT_TRUE(grid->judgeAnswer());
    choose("B");
    EXPECT_FALSE(grid->judgeAnswer());
    choose("B");
    EXPECT_TRUE(grid->judgeAnswer());

    // The right answer lies beyond D, so the grid has to grow to offer it.
    grid->setContent(choice("E"));
    gui::settle();
    EXPECT_THAT(letters(), ElementsAre("A", "B", "C", "D", "E"));
    EXPECT_EQ(grid->height(), 118);
    EXPECT_EQ(grid->selectedAnswer(), "") << "a new question starts with nothing selected";

    grid->setContent(choice(""));
    gui::settle();
    EXPECT_TRUE(grid->judgeAnswer()) << "an empty answer is met by no choice";
    EXPECT_TRUE(gui::showsText("选择答案（单选）", grid));
}

TEST_F(ChoiceGrid, OffersNoOptionsForAnswersThatArePictures)
{
    grid->setContent(choice("A", AnswerType::Pictures));
    gui::settle();
    EXPECT_TRUE(letters().isEmpty());
    EXPECT_EQ(grid->height(), 30);
}
