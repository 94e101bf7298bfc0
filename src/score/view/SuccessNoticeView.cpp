/*
 * Shows a text, with a picture above it if there is one, on a dark ground that closes by itself.
 */
#include "score/view/SuccessNoticeView.h"

#include "ui/ImageView.h"
#include "ui/Label.h"

namespace {

constexpr std::chrono::milliseconds holdTime{1400};

} // namespace

void SuccessNoticeView::showNoticeWithText(const QString& text, const Image& picture)
{
    (new SuccessNoticeView(text, picture))->show();
}

SuccessNoticeView::SuccessNoticeView(const QString& text, const Image& picture)
{
    setBackgroundColor(theme::withAlpha(Qt::black, 0.7));
    pin(this,
        column({.align = Align::Center}, {picture.isNull() ? nullptr : imageView(picture), gap(7),
                                          withHeight(centeredLabel(theme::white, 15, text), 20)}),
        {.offset = {0, -16}});
    // The time runs from construction, so the standard animation's length is added to the 1400
    // milliseconds of holdTime.
    hideTimer.start(Animation::standardDuration + holdTime, [this] { dismiss(); });
}
