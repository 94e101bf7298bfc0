/*
 * Turns runs into positioned lines and picture boxes, all within the constructor. The text is
 * joined and broken into rows, shortened if there are too many, and then placed row by row with
 * heights taken from the fonts and boxes. `spans` and the layout's formats run parallel, one entry
 * per run, and the keys of `m_boxes` are indices into the same order.
 */
#include "ui/RichTextLayout.h"

#include <QPainter>
#include <QtMath>

namespace {

/// QTextLayout knows no inline objects. An invisible ideograph, spaced out to the width of the box, takes a
/// picture's place and lets the line break on either side of it.
constexpr QChar standIn(u'口');
constexpr QChar ellipsis(u'…');

QTextCharFormat formatOf(const RichText::Run& run, const QFont& font, const QColor& defaultColor)
{
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(run.box ? theme::clear : run.color.value_or(defaultColor));
    if (run.box) {
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        // For a box 24 wide and an ideograph of 15 the spacing is 9; for a narrower box it is
        // negative.
        format.setFontLetterSpacing(run.box->width() - QFontMetricsF(font).horizontalAdvance(standIn));
    }
    return format;
}

} // namespace

RichTextLayout::RichTextLayout(const RichText& text, const RichTextStyle& style, int width)
    : style(style)
    , m_width(width)
{
    QString characters;
    QList<QTextLayout::FormatRange> formats;
    for (const RichText::Run& run : text.runs()) {
        const int start = int(characters.size());
        // Line breaks are normalised before the end is taken, so that the offsets of spans and
        // formats match the final text.
        characters += run.box ? standIn : QString(run.text).remove('\r').replace('\n', QChar::LineSeparator);
        spans.append({start, int(characters.size()), theme::font(run.size.value_or(style.size)), run.box});
        formats.append({start, spans.last().end - start, formatOf(run, spans.last().font, style.color)});
    }
    if (characters.isEmpty())
        return;

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFont(theme::font(style.size));
    layout.setCacheEnabled(true);
    layout.setFormats(formats);
    breakLines(characters);
    if (style.maxRows > 0 && layout.lineCount() > style.maxRows)
        elideLastRow();
    placeLines();
}

QSize RichTextLayout::size() const
{
    return {qCeil(extent.width()), qCeil(extent.height())};
}

QStringList RichTextLayout::lines() const
{
    QString text = layout.text();
    // One character replaces one character, so the rows' offsets stay valid. Boxes cut off by the
    // ellipsis are not in `m_boxes`.
    for (const qsizetype run : m_boxes.keys())
        text[spans[run].start] = QChar::ObjectReplacementCharacter;

    QStringList lines;
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        lines << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
    }
    return lines;
}

void RichTextLayout::paint(QPainter& painter) const
{
    painter.setPen(style.color);
    layout.draw(&painter, {});
}

void RichTextLayout::breakLines(const QString& text)
{
    layout.setText(text);
    layout.beginLayout();
    // With a width of 300 and a head indent of 20, a paragraph's first row gets 300 and its
    // further rows 280.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(std::max(1, m_width - indentOf(line)));
    layout.endLayout();
}

void RichTextLayout::elideLastRow()
{
    const QTextLine last = layout.lineAt(style.maxRows - 1);
    const qreal room = last.width() - QFontMetricsF(layout.font()).horizontalAdvance(ellipsis);
    int cut = last.textStart() + last.textLength();
    // Steps back by whole cursor positions until the text leaves room for the ellipsis. Spaces and
    // line separators before the cut go too; a separator left there would push the ellipsis onto
    // another row.
    while (cut > last.textStart() && (layout.text()[cut - 1].isSpace() || last.cursorToX(cut) > room))
        cut = layout.previousCursorPosition(cut);

    // The ellipsis has the label's own style, whatever run it replaces.
    spans.removeIf([cut](const Span& span) { return span.start >= cut; });
    // Spans lie in text order, so those that remain are the first ones and the same number of
    // formats belongs to them.
    QList<QTextLayout::FormatRange> formats = layout.formats().first(spans.size());
    if (!formats.isEmpty())
        formats.last().length = std::min(formats.last().length, cut - formats.last().start);
    layout.setFormats(formats);
    breakLines(layout.text().left(cut) + ellipsis);
}

void RichTextLayout::placeLines()
{
    const qreal across = style.alignment & Qt::AlignRight ? 1 : style.alignment & Qt::AlignHCenter ? 0.5 : 0;
    // How far the middle of the text lies above the baseline: 3 for a baseline at 12 in a line
    // height of 18. A box 30 high then reaches 18 above the baseline and 12 below it.
    const qreal textMiddle = theme::baseline(layout.font()) - theme::lineHeight(layout.font()) / 2.0;

    qreal top = 0;
    for (int index = 0; index < layout.lineCount(); ++index) {
        QTextLine line = layout.lineAt(index);
        QList<qsizetype> pictures;
        qreal ascent = 0;
        qreal descent = 0;
        const auto include = [&](qreal above, qreal height) {
            ascent = std::max(ascent, above);
            descent = std::max(descent, height - above);
        };
        for (qsizetype run = 0; run < spans.size(); ++run) {
            const Span& span = spans[run];
            if (span.end <= line.textStart() || span.start >= line.textStart() + line.textLength())
                continue;
            include(theme::baseline(span.font), theme::lineHeight(span.font));
            if (span.box) {
                include(textMiddle + span.box->height() / 2, span.box->height());
                pictures.append(run);
            }
        }
        // No span reaches an empty row, such as the one after a closing line break; it gets the
        // height of the label's font.
        if (ascent == 0)
            include(theme::baseline(layout.font()), theme::lineHeight(layout.font()));

        const qreal slack = std::max(0.0, line.width() - line.naturalTextWidth());
        // Puts the baseline at `top + ascent`. This must precede the boxes, because `cursorToX`
        // includes the line's position.
        line.setPosition({indentOf(line) + across * slack, top + ascent - line.ascent()});
        for (const qsizetype run : pictures) {
            const QSizeF box = *spans[run].box;
            m_boxes[run] = {QPointF(line.cursorToX(spans[run].start), top + ascent - textMiddle - box.height() / 2),
                            box};
        }
        // Rounded, so that a sum of fractions does not end a hair above a whole point.
        extent = {std::max(extent.width(), indentOf(line) + line.naturalTextWidth()),
                  qreal(qRound(top + ascent + descent))};
        // The spacing goes into the next row's top only, so none is counted below the last row.
        top = extent.height() + style.lineSpacing;
    }
}

int RichTextLayout::indentOf(const QTextLine& line) const
{
    // A row that merely wraps follows some other character than a separator and is indented.
    const bool beginsParagraph = line.textStart() == 0 || layout.text()[line.textStart() - 1] == QChar::LineSeparator;
    return beginsParagraph ? 0 : style.headIndent;
}
