/*
 * Wraps a frameless line edit in a row with a clear button and optional end views, and turns the
 * editor's signals and focus events into the field's own. The editor holds the text and the echo
 * mode. The field adds settledText, the last text set or reported as edited, so that an edit can
 * also name the text before it. Changes by the user and by code both refresh the clear button
 * through textChanged.
 */
#include "ui/TextField.h"

#include "ui/PhoneWindow.h"

#include <QCommonStyle>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace {

/// Keeps the desktop's style from drawing a panel or a caret.
class BareStyle : public QCommonStyle {
public:
    void drawPrimitive(PrimitiveElement, const QStyleOption*, QPainter*, const QWidget*) const override {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // A width of 0 hides Qt's own caret, which Editor::paintEvent() replaces.
        return metric == PM_TextCursorWidth ? 0 : QCommonStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        return hint == SH_LineEdit_PasswordCharacter ? u'•' : QCommonStyle::styleHint(hint, option, widget, result);
    }
};

/// A line edit whose caret has the brand's colour; Qt's own always has the text's.
class Editor : public QLineEdit {
public:
    Editor()
    {
        // One style serves all editors and lives as long as the program, because setStyle() does
        // not take ownership.
        static auto* const style = new BareStyle;
        setStyle(style);
        setFrame(false);
        setContextMenuPolicy(Qt::NoContextMenu);
        connect(this, &QLineEdit::textChanged, this, &Editor::spaceBullets);
    }

    // With a 15 pixel font this is 18 for the line plus 10, so 28 high.
    QSize sizeHint() const override { return {40, theme::lineHeight(font()) + 10}; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLineEdit::paintEvent(event);
        if (!hasFocus() || hasSelectedText())
            return;
        const QRect caret = cursorRect();
        QPainter(this).fillRect(caret.center().x(), caret.top(), 2, caret.height(), theme::primary);
    }

private:
    /// The font's bullet is as wide as a Chinese character. The placeholder keeps its usual spacing.
    void spaceBullets()
    {
        QFont spaced = font();
        spaced.setLetterSpacing(QFont::PercentageSpacing, echoMode() == Password && !text().isEmpty() ? 55 : 100);
        setFont(spaced);
    }
};

} // namespace

TextField::TextField(const QString& placeholder, int fontSize)
    : editor(new Editor)
    , clearButton(imageButton("eidt_button_clear_default"))
{
    KW_NAME_VIEWS(editor, clearButton);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setPlaceholder(placeholder);
    setTextFont(theme::font(fontSize));
    setTextColor(theme::title);
    setPlaceholderColor(theme::placeholder);
    setEditorColor(QPalette::Highlight, theme::withAlpha(theme::primary, 0.35));
    editor->installEventFilter(this);
    // If a click gave the button the focus, the editor would lose it, and in the WhileEditing mode
    // the button would hide.
    clearButton->setFocusPolicy(Qt::NoFocus);
    clearButton->hide();
    arrange();
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(editor);

    onTap(this, [this] { setFocus(); });
    onTap(clearButton, [this] {
        // Deleting a selection counts as an edit by the user, so textEdited is emitted as well;
        // the editor's setText() would emit only textChanged.
        editor->selectAll();
        editor->del();
    });
    connect(editor, &QLineEdit::returnPressed, this, &TextField::returnPressed);
    connect(editor, &QLineEdit::textEdited, this,
            [this](const QString& text) { emit textEdited(text, std::exchange(settledText, text)); });
    connect(editor, &QLineEdit::textChanged, this, [this] {
        refreshClearButton();
        emit textChanged(text());
    });
}

QString TextField::text() const
{
    return editor->text();
}

void TextField::setText(const QString& text)
{
    // The editor emits no textEdited for this change, so without this line the next edit would
    // report an outdated previous text.
    settledText = text;
    editor->setText(text);
}

QString TextField::placeholder() const
{
    return editor->placeholderText();
}

void TextField::setPlaceholder(const QString& placeholder)
{
    editor->setPlaceholderText(placeholder);
}

void TextField::setPlaceholderColor(const QColor& color)
{
    setEditorColor(QPalette::PlaceholderText, color);
}

void TextField::setTextColor(const QColor& color)
{
    setEditorColor(QPalette::Text, color);
    // Selected text keeps its colour, since the highlight behind it is only a tint.
    setEditorColor(QPalette::HighlightedText, color);
}

void TextField::setEditorColor(QPalette::ColorRole role, const QColor& color)
{
    QPalette colors = editor->palette();
    colors.setColor(role, color);
    editor->setPalette(colors);
}

void TextField::setTextFont(const QFont& font)
{
    editor->setFont(font);
}

void TextField::setAlignment(Qt::Alignment alignment)
{
    editor->setAlignment(alignment);
}

bool TextField::isSecureTextEntry() const
{
    return editor->echoMode() == QLineEdit::Password;
}

void TextField::setSecureTextEntry(bool secure)
{
    editor->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::setMaxLength(int length)
{
    editor->setMaxLength(length);
}

void TextField::setClearButtonMode(ClearButtonMode mode)
{
    clearButtonMode = mode;
    refreshClearButton();
}

void TextField::setTextInsets(int left, int right)
{
    textInsets = {left, 0, right, 0};
    arrange();
}

void TextField::setLeftView(QWidget* view)
{
    leftView = view;
    arrange();
}

void TextField::setRightView(QWidget* view)
{
    rightView = view;
    arrange();
}

bool TextField::isEditing() const
{
    // The window remembers its focus widget while it is inactive, so this stays true when the user
    // switches to another window.
    return window()->focusWidget() == editor;
}

void TextField::endEditing()
{
    if (isEditing())
        window()->setFocus();
}

// Lays out the whole row anew, so the setters of the insets and end views call it after their
// change. An end view that was not set is passed as null.
void TextField::arrange()
{
    row(this, {leftView, flex(padded(editor, textInsets)), withSize(clearButton, 30, 30), rightView});
}

void TextField::refreshClearButton()
{
    const bool offered =
        clearButtonMode == ClearButtonMode::Always || (clearButtonMode == ClearButtonMode::WhileEditing && isEditing());
    // An empty field shows no button, even in the Always mode.
    clearButton->setVisible(offered && !text().isEmpty());
}

// Returning false lets the editor handle the event too. Only an Enter that the PhoneWindow has
// used is swallowed, and the editor then emits no returnPressed.
bool TextField::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* phoneWindow = qobject_cast<PhoneWindow*>(window());
        // Enter on the keypad carries KeypadModifier, so that one is allowed; with Shift or Ctrl
        // the key goes on to the editor.
        if (enterKeys.contains(key->key()) && !(key->modifiers() & ~Qt::KeypadModifier) && phoneWindow &&
            phoneWindow->enterFrom(editor))
            return true;
    } else if (event->type() == QEvent::FocusIn) {
        refreshClearButton();
        emit editingBegan();
    } else if (event->type() == QEvent::FocusOut) {
        refreshClearButton();
        emit editingEnded();
    }
    return false;
}
