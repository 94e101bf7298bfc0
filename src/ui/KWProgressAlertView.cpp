/*
 * Adds a bar to the alert's body, in which a filled part and a stretch share the track in
 * proportion, and restyles the confirm button once the work is done.
 */
#include "ui/KWProgressAlertView.h"

namespace {

constexpr int barHeight = 6;

} // namespace

KWProgressAlertView::KWProgressAlertView(int buttonCount, bool isShowTitle)
    : KWAlertView(buttonCount, isShowTitle)
    , totalProgressView(new View(theme::separator, barHeight / 2.0))
    , completeProgressView(new View(theme::primary, barHeight / 2.0))
    , progressLabel(centeredLabel(theme::detail, 14))
{
    KW_NAME_VIEWS(totalProgressView, completeProgressView, progressLabel);
    setProgress(0);
    setBody(column({gap(10), withHeight(totalProgressView, barHeight), gap(12), progressLabel}));
}

void KWProgressAlertView::setProgress(double fraction)
{
    constexpr int whole = 1000;
    // 0.256 gives 256 filled parts to 744 empty ones. Values above 1 fill the track; negative ones
    // and NaN leave it empty.
    const int done = fraction > 0 ? qRound(std::min(fraction, 1.0) * whole) : 0;
    row(totalProgressView, {flex(completeProgressView, done), stretch(whole - done)});
}

// The constructor does not call this, so the button keeps the base class's title and colours until
// the caller does.
void KWProgressAlertView::changeAlertViewButtonToOK(bool isOK)
{
    isDone = isOK;
    confirmButton->setTitle(isOK ? "查看" : "取消");
    confirmButton->setTitleColor(isOK ? theme::white : theme::secondary);
    confirmButton->setBackgroundColor(isOK ? theme::primary : theme::background);
    confirmButton->setBackgroundColor(isOK ? theme::primaryPressed : theme::separator, Button::Highlighted);
}

void KWProgressAlertView::cancel()
{
    // Esc stops the work, but does not open its result.
    if (isDone)
        dismiss();
    else
        KWAlertView::cancel();
}
