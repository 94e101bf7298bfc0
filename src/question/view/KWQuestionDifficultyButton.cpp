/*
 * Shows a question's difficulty as coloured stars and opens its statistics on a tap. setContent
 * keeps a copy of the facts, from which showJudgeAlert later writes its texts.
 */
#include "question/view/KWQuestionDifficultyButton.h"

#include "question/model/Difficulty.h"
#include "ui/KWAlertView.h"

namespace {

constexpr auto yellowStar = "analytic_star_icon_yellow";
constexpr auto grayStar = "analytic_star_icon_gray";

} // namespace

KWQuestionDifficultyButton::KWQuestionDifficultyButton()
    : stars{imageView(yellowStar), imageView(yellowStar), imageView(yellowStar)}
{
    setCursor(Qt::PointingHandCursor);
    row(this, {.spacing = 3}, {label(theme::secondary, 11, "难度"), gap(5), stars[0], stars[1], stars[2]});
    onPress(this, [this] { showJudgeAlert(); });
}

void KWQuestionDifficultyButton::setContent(const QuestionFacts& facts)
{
    question = facts;
    // Counts down from left to right: with 2 the stars see 2, 1 and 0, so two are yellow and the
    // last is grey. An unrated question has 0 and all three are grey.
    int yellowLeft = difficulty::stars(facts);
    for (ImageView* star : stars)
        star->setImage(yellowLeft-- > 0 ? yellowStar : grayStar);
}

void KWQuestionDifficultyButton::showJudgeAlert()
{
    // Until setContent has been called there is nothing to explain, and a tap does nothing.
    if (!question)
        return;
    // For an unrated question the title is empty, but the statistics still appear.
    showAlert({.title = difficulty::title(*question),
               .text = difficulty::statistics(*question),
               .scrolls = true,
               .confirmTitle = "我知道了"});
}
