/*
 * Switches between a notice that there is nothing, a blank view while data is awaited, and a
 * failure with a retry button. The state itself is kept by the loading functions;
 * updateVisibility() reads it whenever the view is shown or receives their change event. The
 * failure part is built on first need and afterwards only shown or hidden.
 */
#include "ui/EmptyView.h"

#include "ui/Button.h"
#include "ui/Gestures.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Loading.h"

#include <map>

namespace {

// Each BlankType needs an entry, because the constructor looks it up with at(), which throws when
// there is none.
const std::map<BlankType, EmptyView::Content> blanks = {
    {BlankType::NoData, {.title = "暂无数据"}},
    {BlankType::NoNetwork, {"illustration_network_none_default", "请检查网络", 18}},
    {BlankType::NoScoresPublished,
     {"illustration_data_none_default", "\n\n还没有发布成绩哦！", 21, "点击右上角【帮助】了解成绩发布流程"}},
    {BlankType::NoScoresYet, {.title = "还未发布成绩，考试后可在此处查看"}},
};

Label* centeredParagraph(const QString& text, int size)
{
    // An empty text gives null in place of a label, so callers that go on to use the result must
    // pass some text.
    if (text.isEmpty())
        return nullptr;
    Label* words = paragraph(theme::hint, size, text);
    words->setAlignment(Qt::AlignCenter);
    return words;
}

} // namespace

EmptyView::EmptyView(BlankType type)
    : EmptyView(blanks.at(type))
{
}

EmptyView::EmptyView(const Content& content)
    : EmptyView(new View)
{
    // The parameter hides the member of the same name, hence `this->`.
    pin(this->content,
        column({.spacing = 11},
               {content.imageName.isEmpty() ? nullptr : imageView(content.imageName),
                centeredParagraph(content.title, content.titleSize), centeredParagraph(content.description, 14)}),
        {.left = 20, .right = 20, .offset = {0, -50}});
}

EmptyView::EmptyView(QWidget* notice)
    : content(notice)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Set on the notice as well, since updateVisibility() lifts the attribute from the whole view
    // during a failure.
    content->setAttribute(Qt::WA_TransparentForMouseEvents);
    cover(this, content);
}

void EmptyView::makeFailureView()
{
    failureView = new View;
    failureImage = imageView("illustration_network_none_default");
    // A blank stands in until the reason is known; an empty string would give no label to colour
    // below.
    failureLabel = centeredParagraph(" ", 15);
    Button* retryButton = filledButton("重新加载", 15, theme::primary, theme::primaryPressed);
    failureLift = new View;
    KW_NAME_VIEWS(failureView, failureLabel, retryButton);
    failureLabel->setTextColor(theme::detail);
    // Applies a colour that was set before this part existed.
    if (failureBackground.isValid())
        failureView->setBackgroundColor(failureBackground);
    // Below the button, room that lifts the whole a little above the middle.
    failureLift->setFixedHeight(46);
    pin(failureView,
        column({.spacing = 14, .align = Align::Center},
               {failureImage, failureLabel, withSize(retryButton, 120, 36), failureLift}),
        {.left = 20, .right = 20});
    // Over the content, and under whatever the view was given after it.
    const QObjectList children = this->children();
    cover(this, failureView);
    if (const qsizetype after = children.indexOf(content) + 1; after > 0 && after < children.size()) {
        if (auto* above = qobject_cast<QWidget*>(children[after]))
            failureView->stackUnder(above);
    }
    // Fitted by hand once, as a resize event need not follow.
    fitFailureView();
    onTap(retryButton, [this] {
        // The retry forgets the failure, and with it the function that runs.
        if (const loading::Failure* failure = loading::failureOf(this); failure && failure->retry)
            std::function<void()>(failure->retry)();
    });
}

void EmptyView::fitFailureView()
{
    // A short view has room for the words and the button alone, in its middle.
    constexpr int roomForPicture = 280;
    // At a height of 279 both are hidden, at 280 both show.
    failureImage->setVisible(height() >= roomForPicture);
    failureLift->setVisible(height() >= roomForPicture);
}

void EmptyView::setFailureBackgroundColor(const QColor& color)
{
    failureBackground = color;
    if (failureView)
        failureView->setBackgroundColor(color);
}

void EmptyView::showEvent(QShowEvent* event)
{
    // Catches up with the loading state at the moment of showing.
    updateVisibility();
    View::showEvent(event);
}

bool EmptyView::event(QEvent* event)
{
    if (event->type() == loading::changed)
        updateVisibility();
    return View::event(event);
}

void EmptyView::resizeEvent(QResizeEvent* event)
{
    if (failureView)
        fitFailureView();
    View::resizeEvent(event);
}

void EmptyView::updateVisibility()
{
    const loading::Failure* failure = loading::failureOf(this);
    content->setVisible(!loading::awaitsData(this));
    // Comes before the text is set, because the label does not exist until the failure view is
    // built.
    if (failure && !failureView)
        makeFailureView();
    if (failureView)
        failureView->setVisible(failure != nullptr);
    // Only the retry button takes taps; otherwise they pass through to what lies below.
    setAttribute(Qt::WA_TransparentForMouseEvents, failure == nullptr);
    if (failure)
        failureLabel->setText(failure->reason);
}
