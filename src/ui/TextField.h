#pragma once

#include "ui/Button.h"

class QLineEdit;

/// A one-line text input without a frame of its own, with optional views at its two ends.
class TextField : public View {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    enum class ClearButtonMode { Never, WhileEditing, Always };

    explicit TextField(const QString& placeholder = {}, int fontSize = 15);

    QString text() const;
    void setText(const QString& text);
    QString placeholder() const;
    void setPlaceholder(const QString& placeholder);
    void setPlaceholderColor(const QColor& color);
    void setTextColor(const QColor& color);
    void setTextFont(const QFont& font);
    void setAlignment(Qt::Alignment alignment);
    bool isSecureTextEntry() const;
    void setSecureTextEntry(bool secure);
    void setMaxLength(int length);
    void setClearButtonMode(ClearButtonMode mode);
    /// Room to the left and right of the text.
    void setTextInsets(int left, int right);
    void setLeftView(QWidget* view);
    void setRightView(QWidget* view);

    bool isEditing() const;
    /// Gives up the keyboard focus; setFocus() takes it.
    void endEditing();

signals:
    /// After every change, also one made by setText().
    void textChanged(const QString& text);
    /// After the user changed the text, by typing or with the clear button.
    void textEdited(const QString& text, const QString& previousText);
    /// Enter, when the window has no next field to go to and no button for Enter to press.
    void returnPressed();
    void editingBegan();
    void editingEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange();
    void refreshClearButton();
    void setEditorColor(QPalette::ColorRole role, const QColor& color);

    QLineEdit* editor;
    Button* clearButton;
    QWidget* leftView = nullptr;
    QWidget* rightView = nullptr;
    QMargins textInsets;
    QString settledText;
    ClearButtonMode clearButtonMode = ClearButtonMode::Never;
};
