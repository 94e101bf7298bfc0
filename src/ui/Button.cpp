/*
 * Draws a title and a picture whose looks depend on the button's state. Setters store a look in a
 * map by state and call refresh(), which picks the looks that apply now; those that affect
 * geometry call arrange(), which rebuilds the layout. Mouse and keys both go through the tap
 * recognizer, so `clicked` comes from one place and a change of its pressed state leads back to
 * refresh().
 */
#include "ui/Button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

Button::Button(const QString& title, const QColor& titleColor, int fontSize)
    : titleLabel(centeredLabel(titleColor, fontSize))
    , imageView(new ImageView)
    , tap(TapRecognizer::of(this))
    , titles{{Normal, title}}
    , titleColors{{Normal, titleColor}}
{
    // Presses fall through the label and the picture to the button itself.
    titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    imageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Tab reaches the button, but a click leaves the focus where it was, for example in a text
    // field.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    connect(tap, &TapRecognizer::tapped, this, &Button::clicked);
    connect(tap, &TapRecognizer::pressedChanged, this, &Button::refresh);
    arrange();
    refresh();
}

void Button::setTitle(const QString& title, State state)
{
    titles[state] = title;
    refresh();
}

void Button::setTitleColor(const QColor& color, State state)
{
    titleColors[state] = color;
    refresh();
}

void Button::setTitleFont(const QFont& font)
{
    titleLabel->setFont(font);
}

void Button::setImage(const Image& image, State state)
{
    images[state] = image;
    refresh();
}

void Button::setBackgroundColor(const QColor& color, State state)
{
    backgroundColors[state] = color;
    // The view's own colour follows the normal look, because refresh() reads it to tell whether
    // the button has a background.
    if (state == Normal)
        View::setBackgroundColor(color);
    refresh();
}

void Button::setBackgroundImage(const Image& image, State state)
{
    backgroundImages[state] = image;
    // The normal picture's size is part of the layout, so the layout is built again.
    arrange();
    refresh();
}

void Button::setImagePosition(ImagePosition position, int padding)
{
    imagePosition = position;
    imagePadding = padding;
    arrange();
}

void Button::setContentInsets(const QMargins& insets)
{
    contentInsets = insets;
    arrange();
}

void Button::setContentAlignment(Align alignment)
{
    contentAlignment = alignment;
    arrange();
}

void Button::setSelected(bool isSelected)
{
    selected = isSelected;
    refresh();
}

template<class T>
T Button::current(const Looks<T>& looks) const
{
    // In order of precedence: the first state that applies and has a look wins. A disabled,
    // selected button with looks for Normal and Selected gets the Selected one. Without even a
    // normal look the result is an empty value: a null image or an invalid colour.
    const std::pair<State, bool> states[] = {
        {Disabled, !isEnabled()}, {Highlighted, tap->isPressed()}, {Selected, selected}, {Normal, true}};
    for (const auto& [state, applies] : states) {
        if (applies && looks.contains(state))
            return looks.at(state);
    }
    return {};
}

QColor Button::fillColor() const
{
    const QColor color = backgroundColors.empty() ? backgroundColor() : current(backgroundColors);
    if (!color.isValid())
        return color;
    // Fades the fill only when the disabled state has neither a background nor a title colour of
    // its own; an opaque colour then gets alpha 0.55.
    if (!isEnabled() && !backgroundColors.contains(Disabled) && !titleColors.contains(Disabled))
        return theme::withAlpha(color, color.alphaF() * 0.55);
    return tap->isPressed() && !backgroundColors.contains(Highlighted) ? color.darker(108) : color;
}

void Button::refresh()
{
    // Without a background the title itself has to show the state, so it drops to half strength.
    // With one, the title keeps its colour and fillColor() changes the fill instead.
    const bool bare = backgroundColor().alpha() == 0 && backgroundImages.empty();
    const bool dimmed =
        isEnabled() ? tap->isPressed() && !titleColors.contains(Highlighted) : !titleColors.contains(Disabled);
    titleLabel->setText(current(titles));
    titleLabel->setTextColor(bare && dimmed ? theme::withAlpha(current(titleColors), 0.5) : current(titleColors));
    titleLabel->setVisible(!title().isEmpty());
    imageView->setImage(current(images));
    if (isEnabled())
        imageView->setOpacity(tap->isPressed() && !images.contains(Highlighted) ? 0.6 : 1);
    else
        imageView->setOpacity(images.contains(Disabled) ? 1 : 0.4);
    imageView->setVisible(!imageView->image().isNull());
    update();
}

void Button::arrange()
{
    LayoutItems parts{imageView, titleLabel};
    if (imagePosition == ImagePosition::Right)
        std::ranges::reverse(parts);
    // Picture and title become a single part here, so the row below has nothing left to space out.
    if (imagePosition == ImagePosition::Top)
        parts = {column({.spacing = imagePadding, .align = Align::Center}, parts)};
    // The normal background picture sets a minimum size through an empty group laid under the
    // content; a larger content still makes the button grow.
    const QSize backdrop = backgroundImages.contains(Normal) ? backgroundImages.at(Normal).size() : QSize(0, 0);
    // An empty group, unlike a gap, keeps its room beside a hidden title and picture.
    overlay(this, {withSize(overlay({}), backdrop.width(), backdrop.height()),
                   row({.margins = contentInsets, .spacing = imagePadding, .justify = contentAlignment}, parts)});
}

void Button::paintContent(QPainter& painter)
{
    if (const Image backdrop = current(backgroundImages); !backdrop.isNull())
        backdrop.paint(painter, rect());
    if (hasFocus())
        theme::paintFocus(painter, outline());
}

void Button::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        refresh();
    View::changeEvent(event);
}

void Button::keyPressEvent(QKeyEvent* event)
{
    // Goes through the recognizer, so a key ends in the same `clicked` as a tap.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        tap->trigger();
    else
        View::keyPressEvent(event);
}

bool Button::pressByKey(QWidget* layer, int key)
{
    for (Button* button : layer->findChildren<Button*>()) {
        // A button that is scrolled out of sight counts as visible to Qt but has an empty visible
        // region, so it does not answer.
        if (button->m_keys.contains(key) && button->isVisible() && button->isEnabled() &&
            !button->visibleRegion().isEmpty()) {
            button->tap->trigger();
            // Leaves the loop at once: what the press sets off may delete buttons in the list, and
            // one key presses one button.
            return true;
        }
    }
    return false;
}

Button* textButton(const QString& title, const QColor& color, int fontSize)
{
    return new Button(title, color, fontSize);
}

Button* imageButton(const Image& image, const Image& pressedImage)
{
    auto* button = new Button;
    button->setImage(image);
    // Without a pressed picture no highlighted look is stored, and refresh() dims the normal one
    // while pressed.
    if (!pressedImage.isNull())
        button->setImage(pressedImage, Button::Highlighted);
    return button;
}

Button* filledButton(const QString& title, int fontSize, const QColor& color, const QColor& pressedColor,
                     qreal cornerRadius)
{
    auto* button = new Button(title, theme::white, fontSize);
    button->setBackgroundColor(color);
    button->setBackgroundColor(pressedColor, Button::Highlighted);
    button->setCornerRadius(cornerRadius);
    return button;
}
