#include "wrongbook/model/PdfPainter.h"

#include <QRawFont>
#include <QRegularExpression>

using namespace pageLayout;

namespace {

/// The writer names each glyph after the lowest character that the font draws with it, so that 高 is copied out of
/// the file as the radical ⾼ and a blank as a tab. This names them after the characters that were drawn. The names
/// keep their length, so nothing else in the file moves.
QByteArray nameGlyphsAsDrawn(QByteArray document, const QFont& font, const QString& drawnText)
{
    const QRawFont rawFont = QRawFont::fromFont(font);
    const auto glyphOf = [&](QChar character) { return rawFont.glyphIndexesForString(QString(character)).value(0); };
    QHash<quint32, QChar> drawnCharacters;
    for (const QChar character : drawnText) {
        if (const quint32 glyph = glyphOf(character))
            drawnCharacters.insert(glyph, character);
    }

    static const QRegularExpression code("<([0-9A-F]{4})>");
    // A line maps codes to names: "<src> <name>", "<first> <last> [<name> …]" or "<first> <last> <first name>".
    const auto rename = [&](qsizetype begin, qsizetype end, int firstName) {
        qsizetype lineStart = begin;
        for (const QByteArray& line : document.mid(begin, end - begin).split('\n')) {
            QList<QRegularExpressionMatch> codes;
            for (const QRegularExpressionMatch& match : code.globalMatch(QString::fromLatin1(line)))
                codes << match;
            const bool isOneCode = firstName == 1 || line.contains('[') ||
                                   (codes.size() == 3 && codes[0].captured() == codes[1].captured());
            for (qsizetype index = firstName; isOneCode && index < codes.size(); ++index) {
                const QChar named(char16_t(codes[index].captured(1).toUShort(nullptr, 16)));
                // A character that was drawn names its glyph well, also in a font that stood in for this one.
                const QChar drawn = drawnText.contains(named) ? named : drawnCharacters.value(glyphOf(named), named);
                if (drawn != named)
                    document.replace(lineStart + codes[index].capturedStart(1), 4,
                                     QByteArray::number(drawn.unicode(), 16).toUpper().rightJustified(4, '0'));
            }
            lineStart += line.size() + 1;
        }
    };
    for (const auto& [opening, closing, firstName] :
         {std::tuple("beginbfrange", "endbfrange", 2), std::tuple("beginbfchar", "endbfchar", 1)}) {
        for (qsizetype begin = document.indexOf(opening); begin >= 0; begin = document.indexOf(opening, begin)) {
            const qsizetype end = document.indexOf(closing, begin);
            if (end < 0)
                break;
            rename(begin, end, firstName);
            begin = end;
        }
    }
    return document;
}

} // namespace

PdfPainter::PdfPainter(const Stationery& stationery, Pictures pictures, const QString& title)
    : stationery(stationery)
    , pictures(std::move(pictures))
{
    constexpr int pointsPerInch = 72;
    buffer.open(QIODevice::WriteOnly);
    writer.setTitle(title);
    writer.setResolution(pointsPerInch);
    writer.setPageLayout({QPageSize(pageSize), QPageLayout::Portrait, {}});
}

void PdfPainter::draw(const Step& step)
{
    if (!hasFailed)
        std::visit([this](const auto& each) { paint(each); }, step);
}

QByteArray PdfPainter::finish()
{
    const bool isComplete = painter.isActive() && painter.end() && !hasFailed;
    return isComplete ? nameGlyphsAsDrawn(buffer.data(), textFont(0), drawnText) : QByteArray();
}

void PdfPainter::paint(const NewPage&)
{
    hasFailed = !(painter.isActive() ? writer.newPage() : painter.begin(&writer));
}

QFont PdfPainter::textFont(int size) const
{
    QFont font = stationery.font;
    if (size > 0)
        font.setPixelSize(size);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void PdfPainter::paint(const Text& step)
{
    const QFont font = textFont(step.fontSize);
    painter.setFont(font);
    painter.setPen(stationery.textColor);
    const QString line = QFontMetricsF(font, &writer).elidedText(step.text, Qt::ElideRight, step.frame.width());
    painter.drawText(step.frame, int(step.alignment | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip, line);
    drawnText += line;
}

void PdfPainter::paint(const Rule& step)
{
    painter.setPen(QPen(stationery.ruleColor, 0.5));
    painter.drawLine(step.line);
}

void PdfPainter::paint(const Logo& step)
{
    // The writer embeds an image once for each cache key, so every page shows this one copy of the logo.
    painter.drawImage(step.frame, stationery.logo);
}

void PdfPainter::paint(const Picture& step)
{
    if (step.address != pictureAddress) {
        picture = {};
        picture = pictures(step.address);
        pictureAddress = step.address;
    }
    painter.drawImage(step.frame, picture, step.source);
}
