/*
 * Shows one question as a scrolling column of blocks, with a tool bar that moves an index through
 * the list. The subclass supplies the content through `showQuestion`. A tool bar button leads to
 * `step`, which moves the index, lets the subclass react in `didStep` and then brings the tool bar
 * up to date. A tap on a block opens an album made from the question shown last.
 */
#include "question/view/QuestionPageViewController.h"

#include "app/KWEnvManager.h"
#include "question/view/KWQuestionAnswerView.h"
#include "question/view/KWQuestionTitleView.h"
#include "question/view/KWQuestionView.h"
#include "score/view/ScoreLook.h"
#include "ui/JTAImagesAlbumView.h"
#include "ui/ScrollView.h"
#include "ui/web/KWWebViewController.h"

namespace {

/// Its arrow points to that side, "left" or "right", and its content keeps to it.
Button* stepButton(const QString& title, const QString& side)
{
    const bool isLeft = side == "left";
    Button* button = textButton(title, theme::secondary, 13);
    button->setImage(QString("analytic_next_icon_" + side + "_default"));
    button->setImage(QString("analytic_next_icon_" + side + "_disabled"), Button::Disabled);
    button->setImagePosition(isLeft ? Button::ImagePosition::Left : Button::ImagePosition::Right, 7);
    button->setContentAlignment(isLeft ? Align::Start : Align::End);
    button->setContentInsets({theme::margin, 0, theme::margin, 0});
    button->setFixedSize(150, 45);
    button->setKeys({isLeft ? Qt::Key_Left : Qt::Key_Right});
    return button;
}

} // namespace

QuestionPageViewController::QuestionPageViewController(const QString& title, int currentIndex, int count,
                                                       int bottomRoom)
    : KWViewController(title)
    , m_currentIndex(currentIndex)
    , count(count)
    , rootScrollView(new ScrollView)
    , titleView(new KWQuestionTitleView)
    , questionView(new KWQuestionView)
    , myAnswerView(new KWQuestionAnswerView(KWQuestionAnswerView::MyAnswer))
    , correctAnswerView(new KWQuestionAnswerView(KWQuestionAnswerView::ReferenceAnswer))
    , positionLabel(centeredLabel(theme::hint, 13))
    , leftButton(stepButton("上一题", "left"))
    , rightButton(stepButton("下一题", "right"))
{
    KW_NAME_VIEWS(rootScrollView, titleView, questionView, myAnswerView, correctAnswerView, positionLabel, leftButton,
                  rightButton);
    scoreLook::setBarIcon(rightBarButton(), "help");
    column(rootScrollView->contentView,
           {titleView, questionView, myAnswerView, correctAnswerView, gap(bottomRoom), stretch()});
    rootScrollView->contentView->hide();
    column(contentView, {flex(rootScrollView), makeToolView()});
    // A button disabled from the start keeps full opacity. After a step, `step` passes 0.4
    // instead.
    updateToolView(1);

    using Page = QuestionPageViewController;
    connect(questionView, &KWQuestionView::showBigImagesWithIndex, this, &Page::showBigImagesWithIndex);
    for (KWQuestionAnswerView* block : {myAnswerView, correctAnswerView})
        connect(block, &KWQuestionAnswerView::showBigImagesWithIndex, this, &Page::showBigImagesWithIndex);
    onTap(leftButton, [this] { step(-1); });
    onTap(rightButton, [this] { step(1); });
}

View* QuestionPageViewController::makeToolView()
{
    View* toolView = box(row({leftButton, flex(positionLabel), rightButton}), theme::white);
    KW_NAME_VIEWS(toolView);
    toolView->setTopLineWithColor(theme::border);
    return toolView;
}

void QuestionPageViewController::showQuestion(const QuestionContent& question)
{
    // Kept for the album, which needs the picture's address and the answer type when a block is
    // tapped.
    shownQuestion = question;
    titleView->setContent(question);
    questionView->setContent(question);
    myAnswerView->setContent(question);
    correctAnswerView->setContent(question);
    rootScrollView->contentView->show();
}

void QuestionPageViewController::step(int distance)
{
    // The index stays in range because `updateToolView` disables the button at either end; no
    // check is made here.
    m_currentIndex += distance;
    // Runs after the index has moved, so that `currentIndex()` already gives the new question.
    didStep();
    updateToolView(0.4);
}

void QuestionPageViewController::updateToolView(qreal disabledOpacity)
{
    // The index counts from 0, so the first of 12 questions reads 1/12.
    positionLabel->setText(format::fill("%lu/%lu", m_currentIndex + 1, count));
    // Each button is paired with the index at which it has nowhere to go. In a list of one
    // question both are 0, and both buttons are disabled.
    for (const auto& [button, lastIndex] : {std::pair(leftButton, 0), std::pair(rightButton, count - 1)}) {
        button->setTitleColor(theme::withAlpha(theme::secondary, disabledOpacity), Button::Disabled);
        button->setEnabled(m_currentIndex != lastIndex);
        button->imageView->setOpacity(button->isEnabled() ? 1 : disabledOpacity);
    }
}

void QuestionPageViewController::showBigImagesWithIndex(int index)
{
    // Empty addresses stay in the list for now, so that an index still names its block: 0 the
    // question, 1 the child's answer, 2 the reference answer.
    QStringList pages{shownQuestion.picture};
    if (shownQuestion.type == AnswerType::Pictures)
        pages << myAnswerView->currentImage() << correctAnswerView->currentImage();
    // `value` gives an empty string past the end, so a tap on an answer that is not a picture ends
    // here too.
    if (pages.value(index).isEmpty())
        return;
    // The gaps before the tapped page are counted before they are removed. With no question
    // picture and index 2, one gap precedes it, so the album opens at page 1, where the reference
    // answer then stands.
    const int page = index - int(pages.first(index).count(QString()));
    pages.removeAll(QString());
    (new JTAImagesAlbumView(pages, page))->show();
}

void QuestionPageViewController::rightBarButtonPressed()
{
    push(new KWWebViewController(format::fill("%@/#/paperHelp", KWEnvManager::sharedInstance().feBaseURL), "帮助"));
}
