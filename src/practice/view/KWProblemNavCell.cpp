/*
 * Draws a problem's number in a ring that is either outlined or filled, with a result icon laid
 * over its edge. One render call sets number, ring and icon together, so a cell can be rendered
 * again with another type.
 */
#include "practice/view/KWProblemNavCell.h"

#include "View/Base/Layout.h"

namespace {

// The ring is 38 across in a cell 58 high. A mark moved 13 both ways sits about 18.4 from the
// centre, just inside this radius.
constexpr int radius = 19;
/// Puts the mark on the ring, at half past one.
constexpr QPoint markOffset{13, -13};

} // namespace

KWProblemNavCell::KWProblemNavCell()
    : circleLayer(new View(theme::clear, radius))
    , iconLayer(imageView())
    , indexLabel(centeredLabel(theme::detail, 16))
{
    KW_NAME_VIEWS(circleLayer, iconLayer, indexLabel);
    setFixedHeight(58);
    overlay(this, {pinned(withSize(circleLayer, 2 * radius, 2 * radius), {}),
                   pinned(withSize(iconLayer, 18, 18), {.offset = markOffset}), indexLabel});
}

void KWProblemNavCell::renderWithIndexString(const QString& number, int type)
{
    static const QMap<int, QString> marks{
        {Right, "nav_icon_correct"}, {HalfRight, "nav_icon_maybe"}, {Wrong, "nav_icon_worry"}};
    indexLabel->setText(number);
    // The check relies on the enum's order, with Unmarked first and Wrong last; a new type has to
    // be declared between them to get through.
    if (type < Unmarked || type > Wrong)
        return;
    const bool isFilled = type == Filled;
    circleLayer->setBackgroundColor(isFilled ? theme::primary : theme::clear);
    circleLayer->setAroundBorderWithColor(theme::placeholder, isFilled ? 0 : 1);
    indexLabel->setTextColor(isFilled ? theme::white : theme::detail);
    // Unmarked and Filled have no entry in the map, so the lookup yields an empty name for them.
    iconLayer->setImage(marks.value(type));
}
