/*
 * Builds a modal panel with a title, a scrolling body and up to two buttons, and decides how it
 * may be closed. The confirm button goes through confirm(), which subclasses may override and
 * which hands confirmBlock to dismiss(); the cancel button dismisses without the block. cancel()
 * and a click beside the panel follow one of these two ways, depending on which buttons are shown
 * and enabled. showAlert() fills such a view from an Alert and shows it.
 */
#include "ui/KWAlertView.h"

#include "platform/Format.h"
#include "ui/KWButton.h"
#include "ui/KWWhiteButton.h"
#include "ui/ScrollView.h"

using namespace std::chrono_literals;

namespace {

constexpr int panelWidth = 300;
constexpr int padding = 20;
constexpr QMargins sides(padding, 0, padding, 0);
constexpr int buttonHeight = 40;

/// As high as its content up to a limit, beyond which it scrolls.
class BodyScrollView : public ScrollView {
public:
    BodyScrollView()
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        setBounces(false);
        setMaximumHeight(360);
    }

    int heightForWidth(int width) const override { return measureContent(width); }

protected:
    void layoutContent(bool sizesChanged) override
    {
        // The base class lays the content out first, so that contentLength() is current below.
        // Content of 500 wants min(500, 360) = 360, and a new layout is asked for only if the
        // height is not that already, which keeps a settled layout from asking again.
        ScrollView::layoutContent(sizesChanged);
        if (sizesChanged && std::min(contentLength(), maximumHeight()) != height())
            updateGeometry();
    }
};

} // namespace

KWAlertView::KWAlertView(int buttonCount, bool isShowTitle)
    : titleLabel(paragraph(theme::heading, 17))
    , contentLabel(paragraph(isShowTitle ? theme::body : theme::title, isShowTitle ? 15 : 16, {}, 5))
    , confirmButton(new KWButton(KWButton::Style::Main, "确定"))
    , cancelButton(new KWWhiteButton("取消"))
{
    KW_NAME_VIEWS(titleLabel, contentLabel, confirmButton, cancelButton);
    titleLabel->setFont(theme::boldFont(17));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setVisible(isShowTitle);
    contentLabel->setAlignment(Qt::AlignCenter);
    cancelButton->setTitleFont(theme::font(15));
    cancelButton->setVisible(buttonCount >= 2);
    confirmButton->setFixedHeight(buttonHeight);
    cancelButton->setFixedHeight(buttonHeight);
    confirmButton->setKeys(enterKeys);
    onTap(confirmButton, [this] { confirm(); });
    onTap(cancelButton, [this] { dismiss(); });

    auto* scrollView = new BodyScrollView;
    bodyView = scrollView->contentView;
    column(bodyView, {.margins = sides}, {contentLabel});
    const LayoutItem buttons =
        row({.margins = sides, .spacing = 12, .justify = Align::Fill}, {cancelButton, confirmButton});
    // The column has no side margins, so the scroll view spans the full 300, while the texts and
    // buttons are inset by 20 on either side and get 260.
    View* panel = box(column({.margins = {0, 26, 0, padding}, .spacing = 14},
                             {padded(titleLabel, sides), scrollView, gap(22), buttons}),
                      theme::white, 10);
    // Without this a click on the panel would go on to the alert behind it and count as one beside
    // the panel.
    panel->setAttribute(Qt::WA_NoMousePropagation);
    pin(this, withWidth(panel, panelWidth));
    // An alert that only tells something goes away on a click beside it, as on Esc; one that asks stays for an answer.
    onTap(this, [this] {
        if (onlyInforms())
            cancel();
    });
}

// A running countdown disables the confirm button, so a click beside the panel is refused too
// until it ends.
bool KWAlertView::onlyInforms() const
{
    return cancelButton->isHidden() && !confirmBlock && confirmButton->isEnabled();
}

// The body goes into the scroll view's content, so it gets the same side margins and height limit
// as the message it replaces.
void KWAlertView::setBody(LayoutItem body)
{
    contentLabel->hide();
    column(bodyView, {.margins = sides}, {contentLabel, std::move(body)});
}

void KWAlertView::replaceLabelToTextViewWithContent(const QString& content)
{
    contentLabel->setText(content);
    contentLabel->setFont(theme::font(14));
    contentLabel->setTextColor(theme::body);
    contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void KWAlertView::disableInteractiveForSeconds(int seconds)
{
    countDown(confirmButton->title(), seconds);
}

// Called with 3, it shows (3), (2), (1) and (0) and enables the button at -1. The plain title is
// handed on from tick to tick, so that the number is added to it and not to the text shown last.
void KWAlertView::countDown(const QString& title, int secondsLeft)
{
    confirmButton->setEnabled(secondsLeft < 0);
    if (secondsLeft < 0)
        return;
    confirmButton->setTitle(format::fill("%@ (%lu)", title, secondsLeft), Button::Disabled);
    countdownTimer.start(1s, [=, this] { countDown(title, secondsLeft - 1); });
}

void KWAlertView::confirm()
{
    dismiss(confirmBlock);
}

// With a cancel button this leaves confirmBlock unused. Without one it does what the confirm
// button does, overrides included, and nothing while that button is disabled.
void KWAlertView::cancel()
{
    if (!cancelButton->isHidden())
        dismiss();
    else if (confirmButton->isEnabled())
        confirm();
}

KWAlertView* showAlert(const Alert& alert)
{
    auto* view = new KWAlertView(alert.cancelTitle.isEmpty() ? 1 : 2, !alert.title.isEmpty());
    view->titleLabel->setText(alert.title);
    if (alert.scrolls)
        view->replaceLabelToTextViewWithContent(alert.text);
    else
        view->contentLabel->setText(alert.text);
    view->cancelButton->setTitle(alert.cancelTitle);
    view->confirmButton->setTitle(alert.confirmTitle);
    view->setHideWithConfirmBlock(alert.onConfirm);
    view->show();
    return view;
}
