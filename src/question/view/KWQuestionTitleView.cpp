#include "question/view/KWQuestionTitleView.h"

KWQuestionTitleView::KWQuestionTitleView()
    : View(theme::panel)
    , nameLabel(label(theme::title, 16))
    , scoreLabel(new PointsLabel)
{
    KW_NAME_VIEWS(nameLabel, scoreLabel);
    setFixedHeight(45);
    setBottomLineWithColor(theme::separator, 0.5, theme::margin, theme::margin);
    row(this, {.margins = {theme::margin, 0, theme::margin, 0}, .spacing = 8}, {flex(nameLabel), scoreLabel});
}

void KWQuestionTitleView::setContent(const QuestionContent& question)
{
    nameLabel->setText(question.title);
    scoreLabel->setContent(question);
}
