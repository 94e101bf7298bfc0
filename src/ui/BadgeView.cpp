/*
 * Turns a label into a small mark that setCount() widens to fit its number.
 */
#include "ui/BadgeView.h"

namespace {

constexpr int dotSize = 8;
constexpr int pillHeight = 18;

} // namespace

BadgeView::BadgeView()
    : Label(theme::white, 12)
{
    setAlignment(Qt::AlignCenter);
    setBackgroundColor(theme::accentPressed);
    setCornerRadius(pillHeight / 2.0);
    setFixedSize(dotSize, dotSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BadgeView::setCount(int count)
{
    setText(count > 99 ? "99+" : QString::number(count));
    // A text 7 wide would need 17, so the minimum of 18 keeps it round.
    setFixedSize(std::max(pillHeight, theme::textWidth(text(), font()) + 10), pillHeight);
    setVisible(count > 0);
}
