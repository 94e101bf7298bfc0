#pragma once

#include "ui/RichText.h"
#include "ui/Theme.h"

#include <QTextLayout>

/// The look of a rich text as a whole.
struct RichTextStyle {
    QColor color = theme::title;
    int size = 14;
    /// Extra room between lines.
    int lineSpacing = 0;
    /// Text beyond the last row gives way to an ellipsis. 0 sets no limit.
    int maxRows = 0;
    /// How far the second and later lines of each paragraph stand in.
    int headIndent = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
};

/// A rich text broken into lines of one width, spaced as a plain label's.
class RichTextLayout {
public:
    RichTextLayout(const RichText& text, const RichTextStyle& style, int width);

    int width() const { return m_width; }
    /// The room that the lines really take.
    QSize size() const;
    /// Each line's text, with U+FFFC for a picture.
    QStringList lines() const;
    /// Where each visible picture's box lies, by the index of its run.
    const QMap<qsizetype, QRectF>& boxes() const { return m_boxes; }

    /// Draws the text; the pictures are the caller's to draw.
    void paint(QPainter& painter) const;

private:
    struct Span {
        int start;
        int end;
        QFont font;
        std::optional<QSizeF> box;
    };

    void breakLines(const QString& text);
    void elideLastRow();
    void placeLines();
    int indentOf(const QTextLine& line) const;

    RichTextStyle style;
    int m_width;
    QList<Span> spans;
    QTextLayout layout;
    QMap<qsizetype, QRectF> m_boxes;
    QSizeF extent{0, 0};
};
