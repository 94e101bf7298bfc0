/*
 * Works out all the ways in which a question line can be drawn, and writes the text of a chosen
 * one. A line is taken apart once: its heading gives the ranges, and each expression becomes a
 * small stack program. Every combination of the ranges is then tried, and those that meet the
 * conditions and give a new, readable text are kept by their place. The result is cached, so
 * counting and drawing share one numbering. Arithmetic is done in exact fractions. A value that
 * cannot be worked out or written drops the draw, whereas an expression that cannot be read ends
 * the process through qFatal.
 */
#include "demo/paper/Numbers.h"

#include <QStringList>

#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <set>

namespace demo::numbers {
namespace {

const QChar opening(0x00AB);
const QChar closing(0x00BB);
// The typographic minus is for written text only; expressions are read with the ASCII '-'.
const QString minus(QChar(0x2212));

// Values are kept in lowest terms with a positive bottom. The tests for bottom == 1 and the
// comparisons rely on both.
struct Fraction {
    qint64 top = 0;
    qint64 bottom = 1;
};

std::optional<Fraction> lowest(qint64 top, qint64 bottom)
{
    if (bottom == 0)
        return std::nullopt;
    // The gcd is never negative, so the divisor takes the sign of the bottom and moves it to the
    // top: 6/-4 has the divisor -2 and becomes -3/2. A top of 0 gives 0/1.
    const qint64 divisor = std::gcd(top, bottom) * (bottom < 0 ? -1 : 1);
    return Fraction{top / divisor, bottom / divisor};
}

/// The values of a draw, in the order of the heading's ranges.
using Values = std::vector<qint64>;

/// An expression read once, as the steps that work it out one after the other on a stack.
class Program {
public:
    // Number and Name push a value, Negate changes the topmost one, and the others replace two
    // values with one.
    enum Operation { Number, Name, Negate, Add, Subtract, Multiply, Divide, Remainder, Power, Compare };
    struct Step {
        Operation operation = Number;
        /// The number, the name's place among the ranges, or the comparison.
        qint64 operand = 0;
    };

    void add(Operation operation, qint64 operand = 0) { steps.push_back({operation, operand}); }

    /// Nothing where a step cannot be taken: a division by 0, a remainder or a power of a fraction.
    std::optional<Fraction> value(const Values& values) const
    {
        std::vector<Fraction> stack;
        for (const auto& [operation, operand] : steps) {
            if (operation == Number || operation == Name) {
                stack.push_back({operation == Number ? operand : values[std::size_t(operand)], 1});
                continue;
            }
            if (operation == Negate) {
                stack.back().top = -stack.back().top;
                continue;
            }
            // The right operand was pushed last, so it comes off first. Swapping the two would
            // turn a-b into b-a.
            const Fraction right = stack.back();
            stack.pop_back();
            const Fraction left = stack.back();
            const std::optional<Fraction> result = worked(operation, operand, left, right);
            if (!result)
                return std::nullopt;
            stack.back() = *result;
        }
        // Reader adds an operation only after its operands, so exactly one value is left here.
        return stack.back();
    }

private:
    static std::optional<Fraction> worked(Operation operation, qint64 test, const Fraction& left, const Fraction& right)
    {
        switch (operation) {
        case Add:
        case Subtract:
            // For 1/2 - 1/3 this is (1*3 - 1*2) / (2*3) = 1/6.
            return lowest(left.top * right.bottom + (operation == Add ? 1 : -1) * right.top * left.bottom,
                          left.bottom * right.bottom);
        case Multiply:
            return lowest(left.top * right.top, left.bottom * right.bottom);
        case Divide:
            // Dividing by 0 makes the new bottom 0, which lowest() turns into nothing.
            return lowest(left.top * right.bottom, left.bottom * right.top);
        case Remainder:
            if (left.bottom != 1 || right.bottom != 1 || right.top == 0)
                return std::nullopt;
            // The remainder takes the sign of the left side, as in C++: -7 % 3 is -1.
            return Fraction{left.top % right.top, 1};
        case Power: {
            if (right.bottom != 1 || right.top < 0)
                return std::nullopt;
            // Starting from 1 makes any value to the power 0 equal to 1. Powers of a fraction in
            // lowest terms are in lowest terms too, so lowest() is not needed.
            Fraction result{1, 1};
            for (qint64 times = 0; times < right.top; ++times)
                result = {result.top * left.top, result.bottom * left.bottom};
            return result;
        }
        default: {
            // Compare ends up here. Multiplying crosswise keeps the order because both bottoms are
            // positive: 1/2 < 2/3 becomes 3 < 4.
            const qint64 a = left.top * right.bottom;
            const qint64 b = right.top * left.bottom;
            // The order must match the tests in Reader::comparison, whose index arrives as the
            // operand.
            const bool results[] = {a == b, a != b, a <= b, a >= b, a<b, a> b};
            return Fraction{results[test] ? 1 : 0, 1};
        }
        }
    }

    std::vector<Step> steps;
};

/// Reads one expression: + − * / ^ %, brackets, comparisons, whole numbers and the names of numbers.
class Reader {
public:
    // Removing the spaces first means that no method has to skip them. The names are held by
    // reference, so the map must outlive the reader.
    Reader(const QString& text, const std::map<QString, int>& names)
        : text(QString(text).remove(' '))
        , names(names)
    {
    }

    // Each method below reads from `at` and adds its operation after its operands, so a+b*c
    // becomes a, b, c, Multiply, Add. Text left over at the end is fatal, which is how a stray
    // character is noticed.
    Program program()
    {
        comparison();
        if (at < text.size())
            qFatal("Cannot read the expression %s", qUtf8Printable(text));
        return result;
    }

private:
    bool take(QStringView token)
    {
        if (!QStringView(text).mid(at).startsWith(token))
            return false;
        at += token.size();
        return true;
    }

    // One comparison is read per level, so a<b<c is refused. In brackets its 1 or 0 can be
    // reckoned with, as in (a<b)*2.
    void comparison()
    {
        sum();
        // The two-character signs come first; otherwise "<=" would be taken as "<" and the "="
        // left over.
        static const QStringView tests[] = {u"==", u"!=", u"<=", u">=", u"<", u">"};
        for (qint64 test = 0; test < qint64(std::size(tests)); ++test) {
            if (take(tests[test])) {
                sum();
                result.add(Program::Compare, test);
                return;
            }
        }
    }

    void sum()
    {
        product();
        // Adding each operation as soon as its right side is read groups from the left: 9-4-2 is
        // 3, not 7.
        while (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            const bool isAdding = text[at++] == '+';
            product();
            result.add(isAdding ? Program::Add : Program::Subtract);
        }
    }

    void product()
    {
        power();
        while (at < text.size() && QStringView(u"*/%").contains(text[at])) {
            const QChar operation = text[at++];
            power();
            result.add(operation == '%' ? Program::Remainder : operation == '/' ? Program::Divide : Program::Multiply);
        }
    }

    // A single exponent is read, so 2^3^2 is refused as leftover text and needs brackets.
    void power()
    {
        atom();
        if (!take(u"^"))
            return;
        atom();
        result.add(Program::Power);
    }

    void atom()
    {
        if (take(u"-")) {
            // The sign applies to a whole power, so -3^2 is -9. Reading just an atom here would
            // make it 9.
            power();
            result.add(Program::Negate);
            return;
        }
        if (take(u"(")) {
            comparison();
            if (!take(u")"))
                qFatal("A bracket is not closed in %s", qUtf8Printable(text));
            return;
        }
        const qsizetype start = at;
        if (at < text.size() && text[at].isDigit()) {
            while (at < text.size() && text[at].isDigit())
                ++at;
            result.add(Program::Number, text.mid(start, at - start).toLongLong());
            return;
        }
        // Names are ASCII letters only. There is no implied multiplication: in "2a" the number
        // ends at the letter, which is then left over.
        while (at < text.size() && text[at].isLetter() && text[at].unicode() < 128)
            ++at;
        const auto found = names.find(text.mid(start, at - start));
        if (found == names.end())
            qFatal("No number is called %s in %s", qUtf8Printable(text.mid(start, at - start)), qUtf8Printable(text));
        result.add(Program::Name, found->second);
    }

    const QString text;
    const std::map<QString, int>& names;
    qsizetype at = 0;
    Program result;
};

QString written(const Fraction& value)
{
    const QString size =
        QString::number(std::abs(value.top)) + (value.bottom == 1 ? QString() : '/' + QString::number(value.bottom));
    return value.top < 0 ? minus + size : size;
}

/// "3√2" for 18; nothing for a fraction or a negative number.
std::optional<QString> surd(const Fraction& value)
{
    if (value.bottom != 1 || value.top < 0)
        return std::nullopt;
    qint64 outside = 1;
    qint64 inside = value.top;
    // Square factors are moved outside one by one. For 72, factor 2 leaves 18 inside and 2
    // outside, then factor 3 leaves 2 inside and 6 outside, giving "6√2".
    for (qint64 factor = 2; factor * factor <= inside; ++factor) {
        while (inside % (factor * factor) == 0) {
            inside /= factor * factor;
            outside *= factor;
        }
    }
    // No root sign is left for a perfect square, such as 49 with 1 inside and 7 outside, nor for
    // 0.
    if (inside == 1 || inside == 0)
        return QString::number(inside * outside);
    return (outside == 1 ? QString() : QString::number(outside)) + QChar(0x221A) + QString::number(inside);
}

/// "0.36" for 9/25; nothing for a fraction that no decimal writes exactly.
std::optional<QString> decimal(const Fraction& value)
{
    qint64 scale = 1;
    int digits = 0;
    // The scale grows by tens until the bottom divides it. For 9/25 it stops at 100 with two
    // digits, and 9 * (100/25) = 36 gives "0.36". For 1/3 it would never stop, hence the limit of
    // six digits.
    while (scale % value.bottom != 0) {
        if (++digits > 6)
            return std::nullopt;
        scale *= 10;
    }
    const qint64 scaled = std::abs(value.top) * (scale / value.bottom);
    QString text = QString::number(scaled / scale);
    if (digits > 0) {
        // The padding keeps leading zeros: 1/20 is scaled to 5 of 100, and without it would read
        // 0.5 instead of 0.05.
        QString fraction = QString::number(scaled % scale).rightJustified(digits, '0');
        while (fraction.endsWith('0'))
            fraction.chop(1);
        if (!fraction.isEmpty())
            text += '.' + fraction;
    }
    return value.top < 0 ? minus + text : text;
}

/// "2π/3" for 2/3, "π" for 1, "−π/6" for −1/6.
QString timesPi(const Fraction& value)
{
    if (value.top == 0)
        return "0";
    const qint64 size = std::abs(value.top);
    const QString text = (size == 1 ? QString() : QString::number(size)) + QChar(0x03C0) +
                         (value.bottom == 1 ? QString() : '/' + QString::number(value.bottom));
    return value.top < 0 ? minus + text : text;
}

/// A value as a form writes it: "+" signed, "*" a factor, "+*" a signed factor, "√" a root, "π" a multiple of π,
/// "." a decimal.
std::optional<QString> inForm(const QString& form, const Fraction& value)
{
    const QString number = written(value);
    // A factor of 1 or −1 is not written as a digit, so "«*a»x" reads "x" or "−x".
    const bool isUnit = value.bottom == 1 && std::abs(value.top) == 1;
    if (form == QChar(0x221A))
        return surd(value);
    if (form == QChar(0x03C0))
        return timesPi(value);
    if (form == ".")
        return decimal(value);
    if (form == "*")
        return isUnit ? (value.top < 0 ? minus : QString()) : number;
    if (form == "+*")
        return isUnit ? (value.top < 0 ? minus : QString("+")) : value.top < 0 ? number : '+' + number;
    if (form == "+")
        return value.top < 0 ? number : '+' + number;
    // An empty form ends here, as does a run of marks that matches none of the tests above.
    return number;
}

/// What stands between « and »: a value in a form, a word drawn, or a word at the place that a value gives.
struct Piece {
    // Word and Pick both use the program's value as an index into the choices; only Value uses the
    // form.
    enum Kind { Value, Word, Pick };
    /// The text before it.
    QString before;
    Kind kind = Value;
    QString form;
    Program program;
    QStringList choices;
};

/// A line taken apart: its numbers' ranges, its conditions and its text.
struct Template {
    // The order is shared: a range's position here is its name's operand in a program and its
    // index in Values.
    std::vector<std::pair<QString, std::vector<qint64>>> ranges;
    /// The ranges of words, whose numbers are the words' places from 0 on, and the lists that draw nothing.
    std::map<QString, QStringList> words;
    std::vector<Program> conditions;
    std::vector<Piece> pieces;
    /// The text after the last piece.
    QString rest;
    /// The draws that meet the conditions, each a place in the product of the ranges.
    std::vector<int> draws;
};

// Reads the place as a number whose digits are the ranges, the last one changing fastest. With
// a=2..9 and b=1;3;5, place 4 gives b the index 4 % 3 = 1, so 3, and a the index 4 / 3 = 1, so 3
// as well.
Values valuesOf(const Template& line, int place)
{
    Values values(line.ranges.size());
    for (std::size_t range = line.ranges.size(); range-- > 0;) {
        const std::vector<qint64>& choices = line.ranges[range].second;
        values[range] = choices[std::size_t(place) % choices.size()];
        place /= int(choices.size());
    }
    return values;
}

// Returns nothing when a value cannot be written in its form, and templateOf then leaves that draw
// out.
std::optional<QString> textOf(const Template& line, const Values& values)
{
    QString result;
    for (const Piece& piece : line.pieces) {
        result += piece.before;
        const std::optional<Fraction> value = piece.program.value(values);
        if (piece.kind == Piece::Value) {
            const std::optional<QString> text = value ? inForm(piece.form, *value) : std::nullopt;
            if (!text)
                return std::nullopt;
            result += *text;
            continue;
        }
        // A choice that does not exist is fatal rather than a dropped draw, so a heading has to
        // exclude such values by its conditions.
        if (!value || value->bottom != 1 || value->top < 0 || value->top >= piece.choices.size())
            qFatal("No word stands at that place in %s", qUtf8Printable(piece.choices.join(';')));
        result += piece.choices[value->top];
    }
    return result + line.rest;
}

/// Takes the line's text apart into its pieces, once.
void readPieces(Template& line, const QString& text, const QStringList& conditions)
{
    std::map<QString, int> names;
    for (const auto& range : line.ranges)
        names.emplace(range.first, int(names.size()));
    qsizetype from = 0;
    for (qsizetype open = text.indexOf(opening); open >= 0; open = text.indexOf(opening, from)) {
        const qsizetype close = text.indexOf(closing, open);
        Piece piece{.before = text.mid(from, open - from)};
        const QString expression = text.mid(open + 1, close - open - 1);
        from = close + 1;
        // Words are looked up before anything else, so «who» writes the word while «who+1» is read
        // as a number. A list that draws nothing has no number, so it can only be used after a
        // colon.
        if (const auto found = line.words.find(expression); found != line.words.end()) {
            piece.kind = Piece::Word;
            piece.program = Reader(expression, names).program();
            piece.choices = found->second;
        } else if (const qsizetype colon = expression.indexOf(':'); colon >= 0) {
            // "«n%2:He;She»": the word at the place that the expression gives.
            const QString after = expression.mid(colon + 1);
            const auto named = line.words.find(after);
            piece.kind = Piece::Pick;
            piece.program = Reader(expression.first(colon), names).program();
            piece.choices = named != line.words.end() ? named->second : after.split(';');
        } else {
            qsizetype formLength = 0;
            // The marks in front are split off before the rest is read: "+*a" has the form "+*"
            // and the expression "a". A '-' is no mark and stays in the expression.
            while (formLength < expression.size() && QStringView(u"+*.\u221A\u03C0").contains(expression[formLength]))
                ++formLength;
            piece.form = expression.first(formLength);
            piece.program = Reader(expression.mid(formLength), names).program();
        }
        line.pieces.push_back(std::move(piece));
    }
    line.rest = text.mid(from);
    for (const QString& condition : conditions)
        line.conditions.push_back(Reader(condition, names).program());
}

bool lineReadsApart(const QString& text)
{
    QStringList parts = text.split(" | ");
    // The last part may carry a slip after " ~ ". It must differ from the right step, but is not
    // compared with the other parts.
    const QStringList last = parts.takeLast().split(" ~ ");
    if (last.size() > 1 && last[0] == last[1])
        return false;
    parts << last[0];
    // Each part is compared with those after it, which covers every pair, the stem included.
    for (qsizetype one = 0; one < parts.size(); ++one) {
        if (parts.indexOf(parts[one], one + 1) > 0)
            return false;
    }
    return true;
}

/// Each line of the text reads apart: lines drawn together are the questions on one passage.
bool readsApart(const QString& text)
{
    return std::ranges::all_of(text.split('\n'), lineReadsApart);
}

Template templateOf(const QString& line)
{
    Template result;
    // Without a heading there is nothing to vary, so the line has the single draw 0, and the check
    // for reading apart is not made.
    if (!line.startsWith(opening)) {
        readPieces(result, line, {});
        result.draws = {0};
        return result;
    }
    const qsizetype end = line.indexOf(closing);
    const QStringList heading = line.mid(1, end - 1).split('?');
    for (const QString& range : heading[0].split(' ', Qt::SkipEmptyParts)) {
        if (range.section('=', 0, 0).endsWith(':')) {
            // "days:=Monday;Tuesday": a list to pick from, which draws nothing.
            result.words[range.section(':', 0, 0)] = range.section('=', 1).replace('_', ' ').split(';');
            continue;
        }
        const QString name = range.section('=', 0, 0);
        const QString values = range.section('=', 1);
        std::vector<qint64> list;
        const QStringList items = values.split(';');
        // One item that is not a number makes the whole range words, unless the range is written
        // with "..".
        const bool isWords = std::ranges::any_of(items,
                                                 [](const QString& item) {
                                                     bool isNumber = false;
                                                     item.toLongLong(&isNumber);
                                                     return !isNumber;
                                                 }) &&
                             !values.contains("..");
        if (isWords) {
            // A word's spaces are written as "_", since spaces part the ranges.
            QStringList& words = result.words[name];
            for (const QString& item : items) {
                // A word is drawn as its place, so conditions and expressions can reckon with it:
                // Tom;Lucy;Mike draws 0, 1 or 2.
                list.push_back(words.size());
                words << QString(item).replace('_', ' ');
            }
        } else if (values.contains("..")) {
            // Both ends are included, so 2..9 has eight values. If the first is larger than the
            // last, the range is empty and the line has no draws.
            for (qint64 value = values.section("..", 0, 0).toLongLong(); value <= values.section("..", 1).toLongLong();
                 ++value)
                list.push_back(value);
        } else {
            for (const QString& value : items)
                list.push_back(value.toLongLong());
        }
        result.ranges.emplace_back(name, std::move(list));
    }
    readPieces(result, line.mid(end + 1),
               heading.size() > 1 ? heading[1].split(',', Qt::SkipEmptyParts) : QStringList());

    // An empty heading leaves the product at 1, which is one draw. The limit below matters because
    // the loop works out the conditions for each combination and writes the text of those that
    // meet them.
    qint64 product = 1;
    for (const auto& range : result.ranges)
        product *= qint64(range.second.size());
    if (product > 100000)
        qFatal("Too many ways to draw %s", qUtf8Printable(line));
    std::set<QString> texts;
    for (int place = 0; place < int(product); ++place) {
        const Values values = valuesOf(result, place);
        // A condition without a value, such as one that divides by 0, counts as not met.
        const bool isMet = std::ranges::all_of(result.conditions, [&](const Program& condition) {
            const std::optional<Fraction> value = condition.value(values);
            return value && value->top != 0;
        });
        if (!isMet)
            continue;
        // Numbers that read as another draw's, such as 2/4 after 1/2, give no other question.
        if (const std::optional<QString> text = textOf(result, values);
            text && readsApart(*text) && texts.insert(*text).second)
            result.draws.push_back(place);
    }
    return result;
}

const Template& templateFor(const QString& line)
{
    // The lock is held while a line is taken apart, so two threads never do the same work twice.
    // The returned reference stays valid after the lock is released, because map entries do not
    // move and none is erased.
    static std::mutex guard;
    static std::map<QString, Template> templates;
    const std::lock_guard lock(guard);
    auto found = templates.find(line);
    if (found == templates.end())
        found = templates.emplace(line, templateOf(line)).first;
    return found->second;
}

} // namespace

int drawCount(const QString& line)
{
    return int(templateFor(line).draws.size());
}

QString drawn(const QString& line, int draw)
{
    const Template& parsed = templateFor(line);
    // The draw must be from 0 to drawCount - 1, or at() throws. The text can be taken without a
    // check, since a place is kept only if its text could be written.
    return *textOf(parsed, valuesOf(parsed, parsed.draws.at(draw)));
}

} // namespace demo::numbers
