/*
 * Gives the score views their common titles, rows, cards, buttons and medal pictures, without
 * keeping any state between calls.
 */
#include "score/view/ScoreLook.h"

namespace scoreLook {
namespace {

// Codes count from 1 and the list from 0: code 2 of the progress medals is names[1], so the big
// size gives "silver_big_icon". For 0, negative codes and those beyond the list, the check returns
// an empty image before the list is read.
Image medal(const QStringList& names, qint64 code, MedalSize size)
{
    if (code < 1 || code > names.size())
        return {};
    return QString(names[code - 1] + (size == MedalSize::Big ? "_big_icon" : "_icon"));
}

} // namespace

RichText markedTitle(const QString& title)
{
    return RichText().picture("mark_icon_default", 8).text(title, theme::title);
}

// The gain only picks the arrow and the colour. The amount is shown as it comes, so the caller
// formats it.
RichText change(double gain, const QString& amount)
{
    if (gain > 0)
        return RichText().picture("ranking_icon_up", 10).text(amount, theme::accent);
    if (gain < 0)
        return RichText().picture("ranking_icon_down", 10).text(amount, theme::green);
    return RichText().text(amount, theme::secondary);
}

RichLabel* rowLabel(const RichText& text, Qt::Alignment alignment)
{
    return new RichLabel({.color = theme::secondary, .size = 16, .maxRows = 1, .alignment = alignment}, text);
}

KWTableViewCell* figureCell(const RichText& text, QWidget* value)
{
    return cellWith(
        row({.margins = {theme::margin, 0, theme::margin, 0}, .align = Align::Fill}, {flex(rowLabel(text)), value}));
}

View* card(LayoutItem content)
{
    return box(std::move(content), theme::white, 4);
}

Button* accentButton(const QString& title)
{
    return filledButton(title, 15, theme::accent, theme::accentPressed, 2);
}

void setBarIcon(Button* button, const QString& name)
{
    button->setImage(Image("nav_button_" + name + "_default"));
    button->setImage(Image("nav_button_" + name + "_pressed"), Button::Highlighted);
}

Image scoreMedal(qint64 code, MedalSize size)
{
    // The position in the list is the code, so a name may be added at the end but not moved.
    return medal({"shen", "ba", "you", "liang"}, code, size);
}

Image progressMedal(qint64 code, MedalSize size)
{
    return medal({"gold", "silver", "copper"}, code, size);
}

} // namespace scoreLook
