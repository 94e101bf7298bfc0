/*
 * Ties both buttons and the dismissal to blocks that are read when they fire, so they can be set
 * after construction or left out.
 */
#include "ui/KWPopUpMenuView.h"

namespace {

void run(const std::function<void()>& block)
{
    if (block)
        block();
}

} // namespace

KWPopUpMenuView::KWPopUpMenuView()
    : firstButton(addAction({}, [this] { run(firstActionBlock); }))
    , secondButton(addAction({}, [this] { run(secondActionBlock); }))
{
    KW_NAME_VIEWS(firstButton, secondButton);
    connect(this, &ModalView::dismissed, this, [this] { run(hideActionBlock); });
}
