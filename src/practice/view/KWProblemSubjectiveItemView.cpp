/*
 * Switches between two areas stacked in one column: the input button, and the answer card under
 * its title. Rendering picks the area from the answer and from the report flag, and showAnswer and
 * cleanAllAnswer do the switching, each hiding one area and showing the other. Set the flag before
 * rendering, since changing it does not render again.
 */
#include "practice/view/KWProblemSubjectiveItemView.h"

#include "practice/view/KWProblemSubjectiveCardView.h"

KWProblemSubjectiveItemView::KWProblemSubjectiveItemView()
    : inputAnswerButton(new Button)
    , cleanButton(imageButton("tab_icon_delete_normal"))
    , cardView(new KWProblemSubjectiveCardView)
    , inputArea(new View)
    , answerArea(new View)
{
    Label* titleLable = label(theme::secondary, 14, "我的答案");
    KW_NAME_VIEWS(inputAnswerButton, titleLable, cardView, cleanButton);
    inputAnswerButton->setBackgroundImage("content_image_takephoto_narmal");
    inputAnswerButton->setBackgroundImage("content_image_takephoto_press", Button::Highlighted);
    fill(inputArea, padded(inputAnswerButton, {theme::margin, 15, theme::margin, 0}));

    answerArea->setTopLineWithColor(theme::separator, 0.5, theme::margin);
    column(answerArea, {.margins = {theme::margin, 0, theme::margin, 0}},
           {withHeight(row({titleLable, stretch(), cleanButton}), titleHeight), cardView});
    column(this, {inputArea, answerArea});
    cleanAllAnswer();
}

void KWProblemSubjectiveItemView::setShowAsReprot(bool asReport)
{
    showAsReprot = asReport;
    // Right after construction the answer area is hidden too, so from here until the next render
    // the view shows neither area.
    cleanButton->hide();
    inputArea->hide();
}

void KWProblemSubjectiveItemView::renderWithAnswerText(const QString& text, const QStringList& imageUrls)
{
    // Photos without words count as an answer; the card then hides its empty text. With neither,
    // the flag decides between the notice of a missing answer and the input button.
    if (!text.isEmpty() || !imageUrls.isEmpty()) {
        m_answerText = text;
        showAnswer(text, imageUrls);
    } else if (showAsReprot) {
        renderEmptyAsReport();
    } else {
        cleanAllAnswer();
    }
}

void KWProblemSubjectiveItemView::renderEmptyAsReport()
{
    m_answerText = "未做答";
    showAnswer("未作答", {});
}

void KWProblemSubjectiveItemView::cleanAllAnswer()
{
    answerArea->hide();
    inputArea->show();
}

void KWProblemSubjectiveItemView::showAnswer(const QString& text, const QStringList& imageUrls)
{
    // The card is filled before its area is shown, so an earlier answer does not appear first.
    cardView->renderWithAnswerText(text, imageUrls);
    inputArea->hide();
    answerArea->show();
}
