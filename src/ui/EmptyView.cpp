#include "ui/EmptyView.h"

#include "ui/Button.h"
#include "ui/Gestures.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Loading.h"

#include <map>

namespace {

const std::map<BlankType, EmptyView::Content> blanks = {
    {BlankType::NoData, {.title = "暂无数据"}},
    {BlankType::NoNetwork, {"illustration_network_none_default", "请检查网络", 18}},
    {BlankType::NoScoresPublished,
     {"illustration_data_none_default", "\n\n还没有发布成绩哦！", 21, "点击右上角【帮助】了解成绩发布流程"}},
    {BlankType::NoScoresYet, {.title = "还未发布成绩，考试后可在此处查看"}},
};

Label* centeredParagraph(const QString& text, int size)
{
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
    pin(this->content,
        column({.spacing = 11},
               {content.imageName.isEmpty() ? nullptr : imageView(content.imageName),
                centeredParagraph(content.title, content.titleSize), centeredParagraph(content.description, 14)}),
        {.left = 20, .right = 20, .offset = {0, -50}});
}

EmptyView::EmptyView(QWidget* notice)
    : content(notice)
    , failureView(new View)
    , failureImage(imageView("illustration_network_none_default"))
    , failureLabel(centeredParagraph(" ", 15))
    , retryButton(filledButton("重新加载", 15, theme::primary, theme::primaryPressed))
    , failureLift(new View)
{
    KW_NAME_VIEWS(failureView, failureLabel, retryButton);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    content->setAttribute(Qt::WA_TransparentForMouseEvents);
    failureLabel->setTextColor(theme::detail);
    cover(this, content);
    // Below the button, room that lifts the whole a little above the middle.
    failureLift->setFixedHeight(46);
    pin(failureView,
        column({.spacing = 14, .align = Align::Center},
               {failureImage, failureLabel, withSize(retryButton, 120, 36), failureLift}),
        {.left = 20, .right = 20});
    cover(this, failureView);
    failureView->hide();
    onTap(retryButton, [this] {
        // The retry forgets the failure, and with it the function that runs.
        if (const loading::Failure* failure = loading::failureOf(this); failure && failure->retry)
            std::function<void()>(failure->retry)();
    });
}

void EmptyView::setFailureBackgroundColor(const QColor& color)
{
    failureView->setBackgroundColor(color);
}

void EmptyView::showEvent(QShowEvent* event)
{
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
    // A short view has room for the words and the button alone, in its middle.
    constexpr int roomForPicture = 280;
    failureImage->setVisible(height() >= roomForPicture);
    failureLift->setVisible(height() >= roomForPicture);
    View::resizeEvent(event);
}

void EmptyView::updateVisibility()
{
    const loading::Failure* failure = loading::failureOf(this);
    content->setVisible(!loading::awaitsData(this));
    failureView->setVisible(failure != nullptr);
    // Only the retry button takes taps; otherwise they pass through to what lies below.
    setAttribute(Qt::WA_TransparentForMouseEvents, failure == nullptr);
    if (failure)
        failureLabel->setText(failure->reason);
}
