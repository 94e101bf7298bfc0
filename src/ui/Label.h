#pragma once

#include "View/Base/View.h"
#include "ui/Theme.h"

#include <optional>

/// Plain text in one font and colour: one line, left-aligned and vertically centred unless told otherwise. Text that
/// does not fit ends in an ellipsis.
class Label : public View {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit Label(const QColor& color = theme::title, int size = 17, const QString& text = {});

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    /// Says that there is nothing to show, in these words, except while the label's data is on its way (see `loading`):
    /// until then it shows `untilKnown`, which claims nothing, or stays blank. The next `setText` ends this.
    void setNoDataText(const QString& text, const QString& untilKnown = {});
    /// One of the two, as the text says that there is nothing to show or not.
    void setText(const QString& text, bool saysNoData);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    /// 0 wraps onto as many lines as the text needs.
    void setNumberOfLines(int lines);
    /// Extra room between lines.
    void setLineSpacing(int spacing);
    /// Spaces lines so that `space` lies between one baseline and the top of the next line.
    void addLineSpace(qreal space);
    /// Lets a single line shrink, to half its size at most, before it is cut off.
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    void setInsets(const QMargins& insets);

    /// The lines as they are drawn at the present size.
    QStringList visibleLines() const;

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintContent(QPainter& painter) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    /// What a paint draws at the present size, measured once for that size.
    struct Shown {
        QSize size{-1, -1};
        QFont font;
        QStringList lines;
        QList<qreal> widths;
    };

    void showText(const QString& text);
    void updateNoDataText();
    void textChanged();
    const QStringList& wrappedLines(int width) const;
    int heightOfLines(int count, const QFont& font) const;
    QFont fittedFont() const;
    const Shown& shown() const;
    /// The width of a line in a font. The last one measured is kept, since the size hint and the paint measure the
    /// same line.
    qreal advance(const QString& line, const QFont& font) const;

    QString m_text;
    std::optional<QString> noDataText;
    QString untilKnown;
    QColor m_textColor;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    QMargins insets;
    int numberOfLines = 1;
    int lineSpacing = 0;
    bool shrinksToFit = false;

    mutable int unwrappedWidth = -1;
    mutable int wrapWidth = -1;
    mutable QStringList wrapped;
    mutable Shown m_shown;
    mutable struct {
        QString line;
        QFont font;
        qreal width = -1;
    } measured;
};

Label* label(const QColor& color, int size, const QString& text = {});
Label* boldLabel(const QColor& color, int size, const QString& text = {});
Label* centeredLabel(const QColor& color, int size, const QString& text = {});
/// A label that wraps onto as many lines as it needs.
Label* paragraph(const QColor& color, int size, const QString& text = {}, int lineSpacing = 0);
