#pragma once

#include "ui/ImageView.h"
#include "ui/Label.h"

/// The base of table rows: white, grey while pressed. A subclass lays its own views out in the cell itself,
/// `column(this, ...)`; the standard icon and labels exist only once they are asked for.
class KWTableViewCell : public View {
    Q_OBJECT

public:
    KWTableViewCell();
    /// A standard row: optional icon, text, and detail text on the right.
    explicit KWTableViewCell(const QString& text, const QString& detailText = {}, const Image& icon = {});

    ImageView* iconView();
    Label* textLabel();
    Label* detailTextLabel();
    /// Shows or hides the red dot after the text.
    void setShowsNewBadge(bool shows);

    /// A view at the right edge; the cell's content ends before it. Null removes it.
    void setAccessoryView(QWidget* view);
    /// Makes the arrow that says "opens a screen" the accessory.
    void showDisclosureIndicator();
    /// False is the selection style "none": no grey while pressed.
    void setHighlightsWhenPressed(bool highlights) { highlightsWhenPressed = highlights; }
    /// Overrides the table's insets for the line under this row.
    void setSeparatorInsets(int left, int right = 0) { separatorInsets = QMargins(left, 0, right, 0); }

protected:
    QColor fillColor() const override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class KWTableView;

    /// A row that opens takes the focus from Tab and the arrows, shows it with a ring, and opens on Enter or Space.
    void setOpensOnKeys();
    void buildStandardViews();
    void setHighlighted(bool highlighted);
    void placeFittings();

    ImageView* m_iconView = nullptr;
    Label* m_textLabel = nullptr;
    Label* m_detailTextLabel = nullptr;
    QWidget* newBadge = nullptr;
    QWidget* accessoryView = nullptr;
    /// Carries the table's lines, in front of the content.
    View* separators;
    std::optional<QMargins> separatorInsets;
    bool highlightsWhenPressed = true;
    bool isHighlighted = false;
};

/// A row that is just a piece of layout.
KWTableViewCell* cellWith(LayoutItem content);
