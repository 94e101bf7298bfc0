#pragma once

#include "ui/Gestures.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <map>

/// A title, a picture or both, with a look for each state. A state without a look of its own borrows the normal one,
/// dimmed while pressed or disabled. React to it with onTap() or `clicked`.
class Button : public View {
    Q_OBJECT
    Q_PROPERTY(QString text READ title)

public:
    enum State { Normal, Highlighted, Selected, Disabled };
    enum class ImagePosition { Left, Right, Top };

    explicit Button(const QString& title = {}, const QColor& titleColor = theme::title, int fontSize = 15);

    /// The title shown now.
    QString title() const { return titleLabel->text(); }
    void setTitle(const QString& title, State state = Normal);
    void setTitleColor(const QColor& color, State state = Normal);
    void setTitleFont(const QFont& font);
    void setImage(const Image& image, State state = Normal);
    void setBackgroundColor(const QColor& color, State state = Normal);
    /// Stretched over the whole button, whose natural size is then at least the picture's.
    void setBackgroundImage(const Image& image, State state = Normal);
    void setImagePosition(ImagePosition position, int padding = 0);
    void setContentInsets(const QMargins& insets);
    /// Where the content lies between the left and right edges; in the centre by default.
    void setContentAlignment(Align alignment);

    bool isSelected() const { return selected; }
    void setSelected(bool isSelected);

    /// Keys that press the button wherever the focus is in the layer that shows it, unless the focused view takes them:
    /// Enter for an alert's confirm button or a form's submit button, Left and Right for a page view's arrows.
    void setKeys(const QList<int>& keys) { m_keys = keys; }
    const QList<int>& keys() const { return m_keys; }
    /// Presses the button in sight in the layer that answers the key; false when there is none.
    static bool pressByKey(QWidget* layer, int key);

    Label* const titleLabel;
    ImageView* const imageView;

signals:
    void clicked();

protected:
    QColor fillColor() const override;
    void paintContent(QPainter& painter) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    template<class T>
    using Looks = std::map<State, T>;

    template<class T>
    T current(const Looks<T>& looks) const;
    void refresh();
    void arrange();

    TapRecognizer* tap;
    Looks<QString> titles;
    Looks<QColor> titleColors;
    Looks<QColor> backgroundColors;
    Looks<Image> images;
    Looks<Image> backgroundImages;
    ImagePosition imagePosition = ImagePosition::Left;
    int imagePadding = 0;
    QMargins contentInsets;
    Align contentAlignment = Align::Center;
    QList<int> m_keys;
    bool selected = false;
};

/// Enter and the keypad's Enter: the keys of a confirm or submit button.
inline const QList<int> enterKeys{Qt::Key_Return, Qt::Key_Enter};

Button* textButton(const QString& title, const QColor& color, int fontSize);
Button* imageButton(const Image& image, const Image& pressedImage = {});
/// A white title on a solid colour.
Button* filledButton(const QString& title, int fontSize, const QColor& color, const QColor& pressedColor,
                     qreal cornerRadius = 3);
