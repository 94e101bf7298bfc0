/*
 * Shows the child's own answer or the reference answer to a question, depending on the tag given
 * at construction. setContent works out the answer type, fills the title and text, and collects
 * the picture addresses. loadCurrentImage then draws the address at currentIndex, which the button
 * for other answers moves on. Because currentImage reads the same list and index, it matches what
 * is drawn.
 */
#include "question/view/KWQuestionAnswerView.h"

#include "app/KWEnvManager.h"
#include "ui/KWYellowButton.h"

namespace {

QColor colorOf(KWQuestionAnswerView::Tag tag)
{
    return tag == KWQuestionAnswerView::MyAnswer ? theme::secondary : theme::orange;
}

/// The service may put its own banner among the top students' answers. Not being a scan, it gets no veil.
bool isAnswerBanner(const QString& address)
{
    return address == KWEnvManager::sharedInstance().answerBannerHost + "/pic/sys/answer_banner.png";
}

} // namespace

KWQuestionAnswerView::KWQuestionAnswerView(Tag tag)
    : View(theme::panel)
    , tag(tag)
    , titleLabel(label(colorOf(tag), 14))
    , contentLabel(paragraph(colorOf(tag), 14, {}, 4))
    , changeAnswerButton(new KWYellowButton("其他解答"))
    , imageView(new QuestionPictureView)
{
    KW_NAME_VIEWS(titleLabel, contentLabel, changeAnswerButton, imageView);
    changeAnswerButton->setTitleFont(theme::font(10));
    changeAnswerButton->setFixedSize(60, 22);
    changeAnswerButton->setCornerRadius(11);
    changeAnswerButton->hide();
    imageView->hide();
    // Only the child's block has its bottom line inset; the reference block's line runs from edge
    // to edge.
    const int inset = tag == MyAnswer ? theme::margin : 0;
    setBottomLineWithColor(theme::separator, 0.5, inset, inset);

    column(this, {.margins = {theme::margin, 15, theme::margin, 15}, .spacing = 12},
           {row({.spacing = 13, .align = Align::Start}, {titleLabel, flex(contentLabel)}), imageView});
    // Pinned over the block rather than placed in the column, so showing or hiding the button does
    // not move the answer.
    pin(this, changeAnswerButton, {.top = 12, .right = theme::margin});
    // The member has to be named through this, as the constructor's parameter of the same name
    // hides it and is not captured.
    onPress(imageView, [this] { emit showBigImagesWithIndex(this->tag); });
    onTap(changeAnswerButton, [this] { changeAnswerButtonAction(); });
}

void KWQuestionAnswerView::setContent(const QuestionContent& question)
{
    // An unknown type leaves the member as it was. Before any known type has come, that is Texts.
    if (question.type == AnswerType::Pictures || question.type == AnswerType::Texts)
        type = question.type;
    const bool isPicture = type == AnswerType::Pictures;
    const bool isMine = tag == MyAnswer;

    titleLabel->setText(isMine ? "我的答案" : isPicture ? "学霸答案" : "正确答案");
    contentLabel->setText(isPicture ? QString() : isMine ? question.myAnswer : question.answer);
    contentLabel->setVisible(!isPicture);
    changeAnswerButton->setVisible(isPicture && !isMine);
    imageView->setVisible(isPicture);

    // A text answer leaves the list empty, so currentImage returns an empty address. The child's
    // answer is a list of one, while top students' answers may be several.
    imagesStringArray = !isPicture ? QStringList() : isMine ? QStringList{question.myAnswer} : question.topAnswers();
    // Must come before the load, or an index reached on the previous question would pick the wrong
    // answer or none.
    currentIndex = 0;
    loadCurrentImage();
}

void KWQuestionAnswerView::changeAnswerButtonAction()
{
    // Wraps round to the first: with three answers the index goes 0, 1, 2, 0. With an empty list
    // it returns to 0 at once.
    if (++currentIndex >= imagesStringArray.size())
        currentIndex = 0;
    loadCurrentImage();
}

void KWQuestionAnswerView::loadCurrentImage()
{
    // The child's own picture is never compared with the banner's address; only a reference answer
    // can go without the veil.
    imageView->showAnswer(currentImage(), tag == MyAnswer || !isAnswerBanner(currentImage()));
}
