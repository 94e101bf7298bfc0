#pragma once

class QString;
class QWidget;

/// What a tap on a figure that the school hides says.
namespace hiddenFigures {

enum class Kind {
    /// A rank, or a figure worked out from one: a share, a change, a medal, a sentence.
    Rank,
    Average,
};

/// The alert "隐藏说明", naming what the current child's school hides of that kind.
void showWhy(Kind kind);
/// A view that reads "已隐藏" explains itself on a tap; once it shows its figure again, it takes no tap.
void explainOnTap(QWidget* view, bool isHidden, Kind kind = Kind::Rank);
/// The same, for a view that shows `text`: hidden where it reads "已隐藏".
void explainOnTap(QWidget* view, const QString& text, Kind kind = Kind::Rank);

} // namespace hiddenFigures
