/*
 * Runs the life of a modal view: show() remembers the focus and brings the view in, and dismiss()
 * blocks input, plays the way out, removes the view and restores the focus. With a sheet the panel
 * slides and the dimming follows it; without one the whole view fades.
 */
#include "ui/ModalView.h"

#include "ui/PhoneWindow.h"
#include "ui/Theme.h"

ModalView::ModalView()
    : View(theme::dimming)
{
    resize(theme::screenWidth, theme::screenHeight);
}

void ModalView::setSheet(QWidget* panel)
{
    sheet = panel;
    // Without this, a click on the panel would reach the dimmed view behind it and cancel the
    // sheet.
    sheet->setAttribute(Qt::WA_NoMousePropagation);
    pin(this, sheet, {.left = 0, .right = 0, .bottom = 0});
    onTap(this, [this] { cancel(); });
}

void ModalView::show()
{
    PhoneWindow* window = PhoneWindow::keyWindow();
    // Without a key window the view deletes itself and dismissed is not emitted.
    if (!window)
        return deleteLater();
    focusBefore = window->focusToRestore();
    window->present(this, PhoneWindow::Layer::Alert);
    if (sheet)
        slideSheet(0, 1, {});
    else
        fadeIn(this);
}

void ModalView::dismiss(Animation::Done done)
{
    if (std::exchange(isDismissed, true))
        return;
    // Nothing in it can be pressed a second time while it leaves.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    window()->setFocus();
    const auto finish = [this, done] {
        removeView(this);
        // Unless what it did has put another layer in front or taken the field away.
        const QWidget* front = focusBefore ? static_cast<PhoneWindow*>(focusBefore->window())->frontView() : nullptr;
        if (front && front->isAncestorOf(focusBefore) && focusBefore->isVisible() && focusBefore->isEnabled())
            focusBefore->setFocus(Qt::OtherFocusReason);
        // The callback runs after the focus is restored, so a focus it sets itself is kept.
        if (done)
            done();
        emit dismissed();
    };
    // Starting from sheetShown lets a sheet dismissed while still rising go down from where it is.
    if (sheet)
        slideSheet(sheetShown, 0, finish);
    else
        fadeOut(this, finish);
}

void ModalView::slideSheet(qreal from, qreal to, Animation::Done done)
{
    const auto step = [=, this](qreal progress) {
        sheetShown = std::lerp(from, to, progress);
        setBackgroundColor(theme::withAlpha(theme::dimming, theme::dimming.alphaF() * sheetShown));
        // With a panel 300 high and sheetShown at 0.25 the bottom inset is -225, so a quarter of
        // it shows.
        pin(this, sheet, {.left = 0, .right = 0, .bottom = qRound((sheetShown - 1) * naturalHeight(sheet, width()))});
    };
    // Sets the starting position at once, before the animation's first step.
    step(0);
    sliding.start(Animation::standardDuration, step, std::move(done));
}

void ModalView::cancel()
{
    dismiss();
}

bool ModalView::handleBack()
{
    if (!isDismissed)
        cancel();
    return true;
}
