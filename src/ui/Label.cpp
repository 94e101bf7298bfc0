/*
 * Measures, wraps, elides and paints a text. Layout asks sizeHint and heightForWidth, while
 * painting goes through shown(), which picks the font, takes the wrapped lines that fit and keeps
 * them with their widths. Changes to text, font, spacing, insets or line count end in
 * textChanged(), which drops those cached results; colour and alignment only repaint. In no-data
 * mode the text is chosen again whenever the label is shown or receives loading::changed.
 */
#include "ui/Label.h"

#include "ui/Loading.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

namespace {

QStringList paragraphsOf(QString text)
{
    // Dropping carriage returns makes both kinds of line ending split alike. An empty text still
    // gives one empty paragraph, so the result is never an empty list.
    return text.remove('\r').split('\n');
}

QStringList wrap(const QString& paragraph, const QFont& font, int width)
{
    QTextOption option;
    // Breaks inside a word only when the word alone is wider than the line, so a long unbroken
    // string wraps instead of running out of the label.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    // An empty paragraph still yields one line, so blank lines in the text keep their height.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

} // namespace

Label::Label(const QColor& color, int size, const QString& text)
    : m_text(text)
    , m_textColor(color)
{
    setFont(theme::font(size));
}

void Label::setText(const QString& text)
{
    // No-data mode has to end first, or the next show or loading::changed event would overwrite
    // the new text.
    noDataText.reset();
    showText(text);
}

void Label::setNoDataText(const QString& text, const QString& untilKnown)
{
    noDataText = text;
    this->untilKnown = untilKnown;
    updateNoDataText();
}

void Label::setText(const QString& text, bool saysNoData)
{
    if (saysNoData)
        setNoDataText(text);
    else
        setText(text);
}

void Label::showText(const QString& text)
{
    // The exchange returns the old text, so setting an equal one keeps the caches and causes no
    // new layout.
    if (std::exchange(m_text, text) != text)
        textChanged();
}

void Label::updateNoDataText()
{
    // Goes through showText because setText would end no-data mode.
    if (noDataText)
        showText(loading::awaitsData(this) ? untilKnown : *noDataText);
}

void Label::setTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

void Label::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void Label::setNumberOfLines(int lines)
{
    numberOfLines = lines;
    textChanged();
}

void Label::setLineSpacing(int spacing)
{
    lineSpacing = spacing;
    textChanged();
}

void Label::addLineSpace(qreal space)
{
    // The part of a line below its baseline already counts towards the space, so only the rest is
    // added. With a line height of 20, a baseline at 15 and a space of 12, the spacing is 12 - 5 =
    // 7; a space of 3 gives 0. The font is read now, so it must be set before this call.
    setLineSpacing(std::max(0, qRound(space - (theme::lineHeight(font()) - theme::baseline(font())))));
}

void Label::setAdjustsFontSizeToFitWidth(bool adjusts)
{
    shrinksToFit = adjusts;
    // Wrapping and the size hint use the unshrunk font, so only the shown state goes stale.
    m_shown = {};
    update();
}

void Label::setInsets(const QMargins& margins)
{
    insets = margins;
    textChanged();
}

void Label::textChanged()
{
    // -1 never equals a requested width, which wrappedLines clamps to 0 or more, so the next call
    // wraps again.
    unwrappedWidth = wrapWidth = -1;
    m_shown = {};
    updateGeometry();
    update();
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        textChanged();
    View::changeEvent(event);
}

void Label::showEvent(QShowEvent* event)
{
    // The answer depends on the ancestors, and the label may have been given its parent after
    // setNoDataText was called.
    updateNoDataText();
    View::showEvent(event);
}

bool Label::event(QEvent* event)
{
    if (event->type() == loading::changed)
        updateNoDataText();
    return View::event(event);
}

// The reference points into the cache, so a later call with another width changes what it refers
// to.
const QStringList& Label::wrappedLines(int width) const
{
    if (std::exchange(wrapWidth, std::max(0, width)) == std::max(0, width))
        return wrapped;
    wrapped.clear();
    if (numberOfLines == 1) {
        // A single line ignores the width; fitting it to the box is left to shown().
        wrapped << paragraphsOf(m_text).join(' ');
    } else {
        for (const QString& paragraph : paragraphsOf(m_text))
            wrapped << wrap(paragraph, font(), wrapWidth);
    }
    return wrapped;
}

int Label::heightOfLines(int count, const QFont& font) const
{
    // Spacing lies only between lines: 3 lines of height 20 with spacing 4 take 60 + 8 = 68.
    return count * theme::lineHeight(font) + (count - 1) * lineSpacing;
}

QSize Label::sizeHint() const
{
    // Width 0 is harmless for a single line, which ignores it. With several lines it would break
    // the text into slivers, so the hint measures whole paragraphs instead.
    const QStringList lines = numberOfLines == 1 ? wrappedLines(0) : paragraphsOf(m_text);
    if (unwrappedWidth < 0) {
        for (const QString& line : lines)
            unwrappedWidth = std::max(unwrappedWidth, qCeil(advance(line, font())));
    }
    return QSize(unwrappedWidth, heightOfLines(int(lines.size()), font())).grownBy(insets);
}

int Label::heightForWidth(int width) const
{
    const int needed = numberOfLines == 1 ? 1 : int(wrappedLines(width - insets.left() - insets.right()).size());
    // A text that needs 5 lines gets the height of 3 when numberOfLines is 3, and of all 5 when it
    // is 0.
    const int count = numberOfLines > 0 ? std::min(needed, numberOfLines) : needed;
    return heightOfLines(count, font()) + insets.top() + insets.bottom();
}

QFont Label::fittedFont() const
{
    QFont fitted = font();
    if (!shrinksToFit || numberOfLines != 1)
        return fitted;
    const int room = rect().marginsRemoved(insets).width();
    // Stops at half the set size, rounded up: from 17 the smallest is 9, since 2 * 9 is not above
    // 18. A text still too wide then is elided in shown().
    while (2 * fitted.pixelSize() > font().pixelSize() + 1 && theme::textWidth(m_text, fitted) > room)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

QStringList Label::visibleLines() const
{
    return shown().lines;
}

const Label::Shown& Label::shown() const
{
    // The size is the only key, so any other change that affects the lines must reset m_shown. Its
    // default of -1 by -1 matches no real widget.
    if (m_shown.size == size())
        return m_shown;
    const QRect area = rect().marginsRemoved(insets);
    const QFont font = fittedFont();
    const QStringList& all = wrappedLines(area.width());
    // A box a point or two short still shows its last line.
    int count = std::max(1, (area.height() + lineSpacing + 2) / (theme::lineHeight(font) + lineSpacing));
    if (numberOfLines > 0)
        count = std::min(count, numberOfLines);

    // There is at least one line and count is at least 1, so lines.last() is valid below.
    QStringList lines = all.mid(0, count);
    if (all.size() > count)
        lines.last() += "…";
    // Qt elides to less than the width it is given.
    if (qCeil(advance(lines.last(), font)) > area.width())
        lines.last() = QFontMetricsF(font).elidedText(lines.last(), Qt::ElideRight, area.width() + 1);

    QList<qreal> widths;
    for (const QString& line : std::as_const(lines))
        widths.append(advance(line, font));
    m_shown = {size(), font, lines, widths};
    return m_shown;
}

qreal Label::advance(const QString& line, const QFont& font) const
{
    if (measured.width < 0 || measured.line != line || measured.font != font)
        measured = {line, font, QFontMetricsF(font).horizontalAdvance(line)};
    return measured.width;
}

void Label::paintContent(QPainter& painter)
{
    const QRect area = rect().marginsRemoved(insets);
    const auto& [shownSize, font, lines, widths] = shown();
    const qreal across = m_alignment & Qt::AlignRight ? 1 : m_alignment & Qt::AlignHCenter ? 0.5 : 0;
    const qreal down = m_alignment & Qt::AlignBottom ? 1 : m_alignment & Qt::AlignTop ? 0 : 0.5;
    qreal y = area.top() + down * (area.height() - heightOfLines(int(lines.size()), font));

    painter.setFont(font);
    painter.setPen(m_textColor);
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const qreal x = across * (area.width() - widths[index]);
        painter.drawText(QPointF(area.left() + x, y + theme::baseline(font)), lines[index]);
        y += theme::lineHeight(font) + lineSpacing;
    }
}

Label* label(const QColor& color, int size, const QString& text)
{
    return new Label(color, size, text);
}

Label* boldLabel(const QColor& color, int size, const QString& text)
{
    Label* bold = label(color, size, text);
    bold->setFont(theme::boldFont(size));
    return bold;
}

Label* centeredLabel(const QColor& color, int size, const QString& text)
{
    Label* centered = label(color, size, text);
    centered->setAlignment(Qt::AlignCenter);
    return centered;
}

Label* paragraph(const QColor& color, int size, const QString& text, int lineSpacing)
{
    Label* wrapping = label(color, size, text);
    wrapping->setNumberOfLines(0);
    wrapping->setLineSpacing(lineSpacing);
    return wrapping;
}
