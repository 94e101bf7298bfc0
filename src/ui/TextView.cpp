/*
 * Covers the view with a frameless plain text editor in the theme's colours. The editor holds the
 * text and the placeholder, and the methods pass through to it.
 */
#include "ui/TextView.h"

#include "ui/Theme.h"

#include <QPlainTextEdit>

TextView::TextView(const QString& placeholder, int fontSize)
    : editor(new QPlainTextEdit)
{
    KW_NAME_VIEWS(editor);
    editor->setFont(theme::font(fontSize));
    editor->setFrameShape(QFrame::NoFrame);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    // Tab moves the focus on instead of entering a tab character.
    editor->setTabChangesFocus(true);
    editor->document()->setDocumentMargin(1);

    QPalette colors = editor->palette();
    // With a clear base, whatever lies behind the editor shows through.
    colors.setColor(QPalette::Base, theme::clear);
    colors.setColor(QPalette::Text, theme::title);
    colors.setColor(QPalette::HighlightedText, theme::title);
    colors.setColor(QPalette::PlaceholderText, theme::placeholder);
    colors.setColor(QPalette::Highlight, theme::withAlpha(theme::primary, 0.35));
    editor->setPalette(colors);

    setPlaceholder(placeholder);
    // Focus given to the view goes to the editor.
    setFocusProxy(editor);
    cover(this, editor);
}

QString TextView::text() const
{
    return editor->toPlainText();
}

QString TextView::placeholder() const
{
    return editor->placeholderText();
}

void TextView::setPlaceholder(const QString& placeholder)
{
    editor->setPlaceholderText(placeholder);
}
