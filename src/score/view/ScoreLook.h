#pragma once

#include "ui/Button.h"
#include "ui/KWTableViewCell.h"
#include "ui/RichLabel.h"

/// The pieces that the score views have in common.
namespace scoreLook {

inline constexpr int rowHeight = 50;
/// Between the cards of a page, and between a card and the screen's side.
inline constexpr int cardGap = 9;

/// A title behind the yellow mark.
RichText markedTitle(const QString& title);
/// The amount in red behind an up arrow for a gain, in green behind a down arrow for a loss, and else plain.
RichText change(double gain, const QString& amount);
/// One line in the type of the tables' rows.
RichLabel* rowLabel(const RichText& text = {}, Qt::Alignment alignment = Qt::AlignLeft);
/// A row with a text on the left and a value on the right.
KWTableViewCell* figureCell(const RichText& text, QWidget* value = nullptr);
/// A white card with rounded corners.
View* card(LayoutItem content);
Button* accentButton(const QString& title);
/// Dresses a screen's right bar button in the artwork "nav_button_<name>_…".
void setBarIcon(Button* button, const QString& name);

/// A medal's picture by its code; none for an unknown one.
enum class MedalSize { Small, Big };
Image scoreMedal(qint64 code, MedalSize size = MedalSize::Small);
Image progressMedal(qint64 code, MedalSize size = MedalSize::Small);

} // namespace scoreLook
