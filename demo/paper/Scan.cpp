/*
 * Draws questions and handwritten answers as PNG pictures. Text is first wrapped to the room it
 * has, which settles the height; then a sheet of that height is made and a callback paints on it.
 * Printed text goes down plainly, while pupil and teacher each write with a hand of their own. The
 * randomness of a hand is seeded from the question and the pupil, and each draw moves it on, so
 * the order of painting is part of the result.
 */
#include "demo/paper/Scan.h"

#include "demo/paper/QuestionBank.h"
#include "platform/Format.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTextLayout>

namespace demo::scan {
namespace {

constexpr int sheetWidth = 840;
constexpr int margin = 24;
constexpr int textWidth = sheetWidth - 2 * margin;
constexpr QColor printInk{34, 34, 34};
constexpr QColor penInk{28, 44, 110};
constexpr QColor redInk{218, 44, 38};

QFont fontOf(const QString& family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

// Breaks the text at its line breaks and then wherever a paragraph gets too wide. An empty
// paragraph still yields one empty line, so the result has at least one entry.
QStringList wrapped(const QString& text, const QFont& font, int width)
{
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Setting the width is what fits text into the line; its start and length mean nothing
            // before that, and the next line begins where this one ended.
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

/// White paper with what `draw` puts on it. Like a scanner, it keeps only a few shades of each ink.
Response sheet(int height, const std::function<void(QPainter&)>& draw)
{
    QImage image(sheetWidth, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    // The painter has to let go of the image before it is converted.
    painter.end();

    // White and five strengths of three inks make a palette of 16 colours.
    QList<QRgb> shades{qRgb(255, 255, 255)};
    for (const QColor& ink : {printInk, penInk, redInk}) {
        for (const double strength : {0.15, 0.3, 0.5, 0.75, 1.0}) {
            // Strength 1 is the ink itself and lower ones fade to white: the red channel 218 at
            // 0.5 becomes 236.
            const auto mixed = [strength](int channel) { return int(std::lerp(255, channel, strength)); };
            shades << qRgb(mixed(ink.red()), mixed(ink.green()), mixed(ink.blue()));
        }
    }
    QBuffer png;
    image.convertToFormat(QImage::Format_Indexed8, shades).save(&png, "PNG");
    return {.contentType = "image/png", .body = png.data()};
}

/// Somebody's handwriting: every character is bent, tilted and placed a little differently.
class Hand {
public:
    // The slant is drawn from the member, not from the parameter of the same name, so that later
    // draws go on from there. This relies on the dice being declared before the slant.
    Hand(Dice dice, const QColor& ink, int size)
        : font(fontOf("Noto Sans CJK SC", size))
        , dice(dice)
        , ink(ink)
        , slant(0.06 + 0.16 * this->dice.unit())
    {
    }

    /// Answers where the line ends.
    QPointF write(QPainter& painter, QPointF pen, const QString& text)
    {
        const QFontMetricsF metrics(font);
        // Drawn once for the whole text, so the line climbs or sinks steadily: a drift of 0.006
        // lowers its end by about 4 pixels over 700.
        const double drift = 0.006 * dice.bell();
        for (const QChar character : text) {
            const double scale = 0.97 + 0.05 * dice.bell();
            QTransform placing = QTransform::fromTranslate(pen.x(), pen.y() + 1.2 * dice.bell());
            // A transform applies its last step first: the glyph is scaled, sheared and turned
            // about the start of its baseline, and only then moved to the pen. As y grows
            // downwards, the negative shear leans it to the right and the -3 degrees tilt it
            // upwards.
            placing.rotate(2.5 * dice.bell() - 3).shear(-slant, 0).scale(scale, scale);
            painter.fillPath(placing.map(bent(character)), ink);
            // The advance is scaled like the glyph, so bigger characters take more room.
            pen += QPointF(1, drift) * metrics.horizontalAdvance(character) * scale;
        }
        return pen;
    }

    /// A quick stroke through the points, none of which is hit exactly.
    void stroke(QPainter& painter, const QList<QPointF>& points)
    {
        // Shifts a point at random. The points given to a stroke must not be empty, since the
        // first one starts the path.
        const auto near = [this](const QPointF& point) { return point + 2.5 * QPointF(dice.bell(), dice.bell()); };
        QPainterPath path(near(points.first()));
        for (const QPointF& point : points.mid(1))
            path.quadTo(near((path.currentPosition() + point) / 2), near(point));
        painter.strokePath(path, QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    const QFont font;

private:
    // The outline of one character at the origin, with its points shifted along sine waves by up
    // to 1.3 pixels each way. The phase is drawn anew for each character, so two of a kind in one
    // word differ.
    QPainterPath bent(QChar character)
    {
        QPainterPath outline;
        // Contours of a glyph may overlap, and the default odd-even rule would leave holes there.
        outline.setFillRule(Qt::WindingFill);
        outline.addText(0, 0, font, character);
        const double phase = 6 * dice.unit();
        for (int index = 0; index < outline.elementCount(); ++index) {
            // Both shifts are reckoned from this copy, before the element is moved.
            const QPointF point = outline.elementAt(index);
            outline.setElementPositionAt(index, point.x() + 1.3 * std::sin(point.y() / 6 + phase),
                                         point.y() + 1.3 * std::sin(point.x() / 7 + 2 * phase));
        }
        return outline;
    }

    Dice dice;
    QColor ink;
    double slant;
};

// A mark starts from the end of the writing, on its baseline. The tick reaches 62 pixels to the
// right, which with the gap of 8 before it fits the 110 pixels kept free for marking.
void tick(QPainter& painter, Hand& teacher, const QPointF& at)
{
    teacher.stroke(painter, {at + QPointF(0, -14), at + QPointF(16, 4), at + QPointF(62, -40)});
}

void cross(QPainter& painter, Hand& teacher, const QPointF& at)
{
    teacher.stroke(painter, {at + QPointF(4, -30), at + QPointF(38, 4)});
    teacher.stroke(painter, {at + QPointF(38, -30), at + QPointF(4, 4)});
}

/// Four, two or one to a line: as many as fit.
int optionsPerLine(const QStringList& options, const QFont& font, int width)
{
    // Starting from 1, a question without options comes out at four to a line, and the result is
    // fit to divide by.
    int widest = 1;
    for (const QString& option : options)
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance("A．" + option + "　"));
    // In a width of 792, options of up to 198 pixels go four to a line, those of up to 396 go two,
    // and wider ones go singly.
    return 4 * widest <= width ? 4 : 2 * widest <= width ? 2 : 1;
}

} // namespace

Response ofQuestion(const Paper& paper, const Question& question)
{
    constexpr int pitch = 48;
    const QFont font = fontOf("Noto Serif CJK SC", 29);
    const Wording wording = wordingOf(paper, question);
    QSvgRenderer figure;
    if (!wording.figure.isEmpty())
        figure.load(":/demo/paper/figures/" + wording.figure + ".svg");
    // Without a drawing the size is zero, so the text gets the whole width and the height depends
    // on the lines alone.
    const QSize figureSize = figure.isValid() ? figure.defaultSize() : QSize(0, 0);
    const int width = textWidth - figureSize.width();

    const QString marks = question.isObjective ? QString() : format::fill("（%@分）", question.fullMarks);
    const QStringList lines =
        wrapped(format::fill("%d．%@%@", question.index + 1, marks, wording.stem.trimmed()), font, width);
    const int perLine = optionsPerLine(wording.options, font, width);
    // Four options add one, two or four lines to those of the stem.
    const int lineCount = int(lines.size() + wording.options.size() / perLine);

    // Text and drawing stand side by side, so the taller one decides: three lines without a
    // drawing give 3 * 48 + 48 = 192 pixels.
    return sheet(std::max(lineCount * pitch, figureSize.height()) + 2 * margin, [&](QPainter& painter) {
        const auto print = [&](int x, qsizetype line, const QString& text) {
            // Text is placed by its baseline, which lies 34 pixels down in a line of 48.
            painter.drawText(margin + x, margin + 34 + int(line) * pitch, text);
        };
        painter.setFont(font);
        painter.setPen(printInk);
        for (qsizetype line = 0; line < lines.size(); ++line)
            print(0, line, lines[line]);
        for (int option = 0; option < wording.options.size(); ++option) {
            // The column is multiplied by the width before the division. With four to a line in
            // 792 pixels, option D starts at 3 * 792 / 4 = 594.
            print(option % perLine * width / perLine, lines.size() + option / perLine,
                  QString(QChar('A' + option)) + "．" + wording.options[option]);
        }
        if (figure.isValid())
            figure.render(&painter, QRectF(QPointF(margin + width, margin), figureSize));
    });
}

Response ofAnswer(const Paper& paper, const Question& question, const Pupil& pupil)
{
    constexpr int pitch = 62;
    constexpr int markingRoom = 110;
    // The seed depends only on question and pupil, so the same answer looks the same on every
    // request.
    const Dice dice = Dice(question.id.toULongLong()).with(pupil.index);
    // Pupils write in sizes from 30 to 33 pixels, by their index.
    Hand writer(dice, penInk, 30 + pupil.index % 4);
    // Dice of its own keep the teacher's writing apart from the pupil's draws.
    Hand teacher(dice.with(1), redInk, 44);

    const double points = paper.points(pupil, question);
    QList<WrittenAnswer::Step> lines;
    for (const auto& [text, mark] : writtenAnswer(wordingOf(paper, question), points, question.fullMarks).steps) {
        // Measured in the hand's own font, and narrower than the sheet to leave the marks a place
        // on the right.
        const QStringList wraps = wrapped(text, writer.font, textWidth - markingRoom);
        // A step that wraps carries its mark on the last of its lines only. The lines are told
        // apart by address, so two with equal text are no trouble.
        for (const QString& wrap : wraps)
            lines.append({wrap, &wrap == &wraps.last() ? mark : WrittenAnswer::None});
    }
    // The extra row at the bottom holds the points, so a blank answer still gives a sheet with one
    // row.
    const int ruleCount = int(lines.size()) + 1;

    return sheet(ruleCount * pitch + margin, [&](QPainter& painter) {
        painter.setPen(QColor(200, 200, 200));
        for (int rule = 1; rule <= ruleCount; ++rule)
            painter.drawLine(margin, rule * pitch + 6, sheetWidth - margin, rule * pitch + 6);
        for (int line = 0; line < lines.size(); ++line) {
            // The baseline lies 12 pixels above its rule: 56 and 68 in the first row.
            const QPointF end = writer.write(painter, QPointF(margin + 8, (line + 1) * pitch - 6), lines[line].text);
            using Marking = void (*)(QPainter&, Hand&, const QPointF&);
            // Unmarked lines have no entry, so nothing is drawn after them.
            static const std::map<WrittenAnswer::Mark, Marking> markings{{WrittenAnswer::Tick, tick},
                                                                         {WrittenAnswer::Cross, cross}};
            if (const auto marking = markings.find(lines[line].mark); marking != markings.end())
                marking->second(painter, teacher, end + QPointF(8, 0));
        }
        const QPointF corner(sheetWidth - markingRoom - margin, ruleCount * pitch - 8);
        const QPointF end = teacher.write(painter, corner, format::fill("%@分", points));
        // Underlines the points, from a little before them to a little past where the writing
        // ended.
        teacher.stroke(painter, {corner + QPointF(-8, 14), end + QPointF(10, 10)});
    });
}

} // namespace demo::scan
