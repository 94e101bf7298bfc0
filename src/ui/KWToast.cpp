/*
 * Puts a message or progress overlay on a host view, fades it in, and deletes it once it has faded
 * out. No list of toasts is kept: current() searches the host's direct children, and isDismissed
 * rules out those already on their way out. Brief messages replace each other and leave by timer,
 * while showMessage() reuses a running overlay, which stays until dismiss() is called.
 */
#include "ui/KWToast.h"

#include "ui/Animation.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Loading.h"
#include "ui/PhoneWindow.h"
#include "ui/Spinner.h"

using namespace std::chrono_literals;

namespace {

constexpr auto fadeDuration = 200ms;

QWidget* hostFor(QWidget* view)
{
    return view ? view : PhoneWindow::keyWindow();
}

} // namespace

KWToast::KWToast(Kind kind)
    : kind(kind)
    , textLabel(paragraph(theme::white, 15, {}, 4))
{
    textLabel->setAlignment(Qt::AlignCenter);
    // With the box's side margins of 20 each, the box grows to at most the screen width less 70.
    textLabel->setMaximumWidth(theme::screenWidth - 110);
    QWidget* icon = nullptr;
    if (kind == Kind::Progress)
        icon = new Spinner(theme::white, 37);
    else if (kind == Kind::Error)
        icon = imageView("toast_icon_error");
    const int padding = icon ? 20 : 13;
    pin(this,
        box(column({.margins = {20, padding, 20, padding}, .spacing = 10, .align = Align::Center}, {icon, textLabel}),
            QColor(40, 32, 30, 215), 8));
    // Mouse events that the overlay leaves unhandled stop here instead of passing to its parent;
    // other kinds let them through to the views below.
    if (kind == Kind::Progress)
        setAttribute(Qt::WA_NoMousePropagation);
    else
        setAttribute(Qt::WA_TransparentForMouseEvents);
}

void KWToast::showInfo(const QString& text, QWidget* toView, std::chrono::milliseconds afterDelay)
{
    showBriefly(toView, Kind::Info, text, afterDelay);
}

void KWToast::showError(const QString& text, QWidget* toView, std::chrono::milliseconds afterDelay)
{
    showBriefly(toView, Kind::Error, text, afterDelay);
}

void KWToast::showBriefly(QWidget* view, Kind kind, const QString& text, std::chrono::milliseconds delay)
{
    // Returning before the delete means an empty text leaves an earlier message standing.
    if (text.isEmpty())
        return;
    // Info and error messages replace each other at once, without a fade; a progress overlay is
    // not touched.
    delete current(view, false);
    if (KWToast* toast = showOn(view, kind, text))
        toast->hideTimer.start(delay, [toast] { toast->dismiss(); });
}

KWToast* KWToast::showMessage(const QString& text, QWidget* toView)
{
    KWToast* overlay = current(toView, true);
    if (!overlay)
        return showOn(toView, Kind::Progress, text);
    overlay->setText(text);
    // Views added to the host since then may lie above the overlay.
    overlay->raise();
    return overlay;
}

void KWToast::hideHUDForView(QWidget* view)
{
    if (KWToast* overlay = current(view, true))
        overlay->dismiss();
}

bool KWToast::covers(const QWidget* view)
{
    // Climbs from the view through its parents until one carries an overlay. The null check ends
    // the climb, and keeps current() from taking null for the key window.
    return view && (current(view, true) || covers(view->parentWidget()));
}

KWToast* KWToast::showOn(QWidget* view, Kind kind, const QString& text)
{
    QWidget* host = hostFor(view);
    if (!host)
        return nullptr;
    auto* toast = new KWToast(kind);
    toast->setText(text);
    if (auto* window = qobject_cast<PhoneWindow*>(host))
        window->present(toast, PhoneWindow::Layer::Toast);
    else
        cover(host, toast);
    if (kind == Kind::Progress) {
        // Must be set before announceCover(), which does nothing without it.
        toast->coveredView = host;
        toast->announceCover();
        // The overlay is already in place, so covers() finds it and the focus is taken from a
        // widget underneath.
        if (covers(host->window()->focusWidget()))
            host->window()->setFocus();
    }
    fadeIn(toast, {}, fadeDuration);
    return toast;
}

void KWToast::announceCover() const
{
    if (coveredView)
        loading::announce(coveredView, this);
}

KWToast* KWToast::current(const QWidget* view, bool progress)
{
    if (const QWidget* host = view ? view : PhoneWindow::keyWindow()) {
        for (KWToast* toast : host->findChildren<KWToast*>(Qt::FindDirectChildrenOnly)) {
            if (toast->isProgress() == progress && !toast->isDismissed)
                return toast;
        }
    }
    return nullptr;
}

QString KWToast::text() const
{
    return textLabel->text();
}

void KWToast::setText(const QString& text)
{
    textLabel->setText(text);
    textLabel->setVisible(!text.isEmpty());
    // Only a progress overlay with text dims its host.
    setBackgroundColor(isProgress() && !text.isEmpty() ? QColor(0, 0, 0, 70) : theme::clear);
}

void KWToast::dismiss()
{
    // A second call, say from the timer after a manual dismissal, must not start another fade.
    if (std::exchange(isDismissed, true))
        return;
    // isDismissed is already set, so covers() no longer counts this overlay when the announcement
    // goes out.
    if (isProgress())
        announceCover();
    // Lets presses through during the fade, while the overlay still exists.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    fadeOut(
        this, [this] { deleteLater(); }, fadeDuration);
}
