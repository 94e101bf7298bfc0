/*
 * Stacks a table row in layers: the cell's own fill, its content, and in front a Fittings view
 * that covers the whole cell. The standard icon, labels and badge are created together when one of
 * them is first asked for, so a cell with its own layout can do without them. Resizes and
 * accessory changes both end in placeFittings(), which restores the front layer and the
 * accessory's place. Keys either trigger the cell's tap recognizer or move the focus to a sibling
 * row.
 */
#include "ui/KWTableViewCell.h"

#include "ui/BadgeView.h"
#include "ui/Gestures.h"
#include "ui/ScrollView.h"

#include <QKeyEvent>
#include <QPainterPath>

namespace {

/// In front of the row's content: the table's lines, and the ring while the row has the keyboard's focus.
class Fittings : public View {
public:
    explicit Fittings(QWidget* cell)
        : View(cell)
    {
    }

protected:
    void paintContent(QPainter& painter) override
    {
        // The ring follows the parent's focus, so the cell's focus handlers have to call update()
        // on this view.
        if (parentWidget()->hasFocus()) {
            QPainterPath path;
            path.addRect(rect());
            theme::paintFocus(painter, path);
        }
    }
};

} // namespace

KWTableViewCell::KWTableViewCell()
    : View(theme::white)
    , separators(new Fittings(this))
{
    // Without this the layer, which covers the whole cell, would take the presses meant for the
    // content below.
    separators->setAttribute(Qt::WA_TransparentForMouseEvents);
}

KWTableViewCell::KWTableViewCell(const QString& text, const QString& detailText, const Image& icon)
    : KWTableViewCell()
{
    textLabel()->setText(text);
    detailTextLabel()->setText(detailText);
    // iconView() also makes the icon visible, so it is called only when there is an image.
    if (!icon.isNull())
        iconView()->setImage(icon);
}

void KWTableViewCell::buildStandardViews()
{
    // The four views are created together, so this one pointer stands for all of them.
    if (m_textLabel)
        return;
    m_iconView = imageView();
    m_textLabel = label(theme::title, 16);
    m_detailTextLabel = label(theme::detail, 16);
    newBadge = new BadgeView;
    KW_NAME_VIEWS(m_iconView, m_textLabel, m_detailTextLabel, newBadge);
    m_iconView->hide();
    newBadge->hide();
    cover(this,
          row({.margins = {15, 0, 10, 0}}, {padded(m_iconView, {0, 0, 14, 0}), m_textLabel,
                                            padded(newBadge, {6, 0, 0, 8}), gap(10), stretch(), m_detailTextLabel}));
}

ImageView* KWTableViewCell::iconView()
{
    buildStandardViews();
    m_iconView->show();
    return m_iconView;
}

Label* KWTableViewCell::textLabel()
{
    buildStandardViews();
    return m_textLabel;
}

Label* KWTableViewCell::detailTextLabel()
{
    buildStandardViews();
    return m_detailTextLabel;
}

void KWTableViewCell::setShowsNewBadge(bool shows)
{
    buildStandardViews();
    newBadge->setVisible(shows);
}

void KWTableViewCell::setAccessoryView(QWidget* view)
{
    removeView(std::exchange(accessoryView, view));
    if (view) {
        // Qt hides a widget when its parent changes, hence the show() after it.
        view->setParent(this);
        view->show();
    }
    // Reserves the accessory's width plus the gap that placeFittings() leaves at the right edge;
    // without an accessory the margin returns to 0.
    setContentsMargins(0, 0, view ? naturalWidth(view) + theme::margin : 0, 0);
    placeFittings();
}

void KWTableViewCell::showDisclosureIndicator()
{
    setAccessoryView(imageView("list_icon_more_default"));
}

void KWTableViewCell::setHighlighted(bool highlighted)
{
    isHighlighted = highlighted && highlightsWhenPressed;
    update();
}

QColor KWTableViewCell::fillColor() const
{
    return isHighlighted ? theme::separator : backgroundColor();
}

void KWTableViewCell::resizeEvent(QResizeEvent*)
{
    placeFittings();
}

void KWTableViewCell::setOpensOnKeys()
{
    setFocusPolicy(Qt::TabFocus);
}

void KWTableViewCell::focusInEvent(QFocusEvent* event)
{
    separators->update();
    ScrollView::reveal(this);
    View::focusInEvent(event);
}

void KWTableViewCell::focusOutEvent(QFocusEvent* event)
{
    separators->update();
    View::focusOutEvent(event);
}

void KWTableViewCell::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // The keypad flag is ignored so that the keypad's Enter works too; a key with Shift, Ctrl or
    // the like goes to the base class.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return View::keyPressEvent(event);
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
        return TapRecognizer::of(this)->trigger();
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return View::keyPressEvent(event);
    // The nearest row of the same table above or below that opens; a row not built yet comes once the list has moved.
    QWidget* next = nullptr;
    // Positive for rows below, negative for rows above. From a cell at y 100, rows at 144 and 188
    // are 44 and 88 apart, so Down picks the one at 144.
    const auto distance = [this](const QWidget* row) { return row->y() - y(); };
    for (QWidget* row : parentWidget()->findChildren<KWTableViewCell*>(Qt::FindDirectChildrenOnly)) {
        const int apart = distance(row);
        if (row != this && row->isVisible() && row->focusPolicy() & Qt::TabFocus &&
            (key == Qt::Key_Down ? apart > 0 : apart < 0) && (!next || std::abs(apart) < std::abs(distance(next))))
            next = row;
    }
    if (next)
        next->setFocus(key == Qt::Key_Down ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    else
        View::keyPressEvent(event);
}

void KWTableViewCell::placeFittings()
{
    separators->setGeometry(rect());
    // Siblings added later stack higher, so the layer is brought to the front again each time.
    separators->raise();
    if (accessoryView) {
        const int accessoryWidth = naturalWidth(accessoryView);
        const int accessoryHeight = naturalHeight(accessoryView, accessoryWidth);
        // Centred vertically: a 20 high accessory in a 60 high cell starts at (60 - 20) / 2 = 20.
        accessoryView->setGeometry(width() - theme::margin - accessoryWidth, (height() - accessoryHeight) / 2,
                                   accessoryWidth, accessoryHeight);
    }
}

KWTableViewCell* cellWith(LayoutItem content)
{
    // Created without a parent, so the caller must hand it to an owner.
    auto* cell = new KWTableViewCell;
    fill(cell, std::move(content));
    return cell;
}
