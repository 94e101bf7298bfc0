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
const QString minus(QChar(0x2212));

struct Fraction {
    qint64 top = 0;
    qint64 bottom = 1;
};

std::optional<Fraction> lowest(qint64 top, qint64 bottom)
{
    if (bottom == 0)
        return std::nullopt;
    const qint64 divisor = std::gcd(top, bottom) * (bottom < 0 ? -1 : 1);
    return Fraction{top / divisor, bottom / divisor};
}

using Values = std::map<QString, qint64>;

/// Reads one expression: + − * / ^, brackets, comparisons, whole numbers and the names of numbers.
class Reader {
public:
    Reader(const QString& text, const Values& values)
        : text(QString(text).remove(' '))
        , values(values)
    {
    }

    std::optional<Fraction> value()
    {
        std::optional<Fraction> result = comparison();
        if (at < text.size())
            qFatal("Cannot read the expression %s", qUtf8Printable(text));
        return result;
    }

private:
    bool take(const QString& token)
    {
        if (!text.mid(at).startsWith(token))
            return false;
        at += token.size();
        return true;
    }

    std::optional<Fraction> comparison()
    {
        const std::optional<Fraction> left = sum();
        using Test = bool (*)(qint64, qint64);
        static const std::vector<std::pair<QString, Test>> tests{
            {"==", [](qint64 a, qint64 b) { return a == b; }}, {"!=", [](qint64 a, qint64 b) { return a != b; }},
            {"<=", [](qint64 a, qint64 b) { return a <= b; }}, {">=", [](qint64 a, qint64 b) { return a >= b; }},
            {"<", [](qint64 a, qint64 b) { return a < b; }},   {">", [](qint64 a, qint64 b) { return a > b; }}};
        for (const auto& [token, test] : tests) {
            if (take(token)) {
                const std::optional<Fraction> right = sum();
                if (!left || !right)
                    return std::nullopt;
                return Fraction{test(left->top * right->bottom, right->top * left->bottom) ? 1 : 0, 1};
            }
        }
        return left;
    }

    std::optional<Fraction> sum()
    {
        std::optional<Fraction> result = product();
        while (result && at < text.size() && (text[at] == '+' || text[at] == '-')) {
            const bool isAdding = text[at++] == '+';
            const std::optional<Fraction> next = product();
            if (!next)
                return std::nullopt;
            result = lowest(result->top * next->bottom + (isAdding ? 1 : -1) * next->top * result->bottom,
                            result->bottom * next->bottom);
        }
        return result;
    }

    std::optional<Fraction> product()
    {
        std::optional<Fraction> result = power();
        while (result && at < text.size() && QStringView(u"*/%").contains(text[at])) {
            const QChar operation = text[at++];
            const std::optional<Fraction> next = power();
            if (!next)
                return std::nullopt;
            if (operation == '%') {
                if (result->bottom != 1 || next->bottom != 1 || next->top == 0)
                    return std::nullopt;
                result = Fraction{result->top % next->top, 1};
            } else {
                result = operation == '/' ? lowest(result->top * next->bottom, result->bottom * next->top)
                                          : lowest(result->top * next->top, result->bottom * next->bottom);
            }
        }
        return result;
    }

    std::optional<Fraction> power()
    {
        std::optional<Fraction> base = atom();
        if (!base || !take("^"))
            return base;
        const std::optional<Fraction> exponent = atom();
        if (!exponent || exponent->bottom != 1 || exponent->top < 0)
            return std::nullopt;
        Fraction result{1, 1};
        for (qint64 times = 0; times < exponent->top; ++times)
            result = {result.top * base->top, result.bottom * base->bottom};
        return result;
    }

    std::optional<Fraction> atom()
    {
        if (take("-")) {
            std::optional<Fraction> negated = power();
            if (negated)
                negated->top = -negated->top;
            return negated;
        }
        if (take("(")) {
            const std::optional<Fraction> inner = comparison();
            if (!take(")"))
                qFatal("A bracket is not closed in %s", qUtf8Printable(text));
            return inner;
        }
        const qsizetype start = at;
        if (at < text.size() && text[at].isDigit()) {
            while (at < text.size() && text[at].isDigit())
                ++at;
            return Fraction{text.mid(start, at - start).toLongLong(), 1};
        }
        while (at < text.size() && text[at].isLetter() && text[at].unicode() < 128)
            ++at;
        const auto found = values.find(text.mid(start, at - start));
        if (found == values.end())
            qFatal("No number is called %s in %s", qUtf8Printable(text.mid(start, at - start)), qUtf8Printable(text));
        return Fraction{found->second, 1};
    }

    const QString text;
    const Values& values;
    qsizetype at = 0;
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
    for (qint64 factor = 2; factor * factor <= inside; ++factor) {
        while (inside % (factor * factor) == 0) {
            inside /= factor * factor;
            outside *= factor;
        }
    }
    if (inside == 1 || inside == 0)
        return QString::number(inside * outside);
    return (outside == 1 ? QString() : QString::number(outside)) + QChar(0x221A) + QString::number(inside);
}

/// "0.36" for 9/25; nothing for a fraction that no decimal writes exactly.
std::optional<QString> decimal(const Fraction& value)
{
    qint64 scale = 1;
    int digits = 0;
    while (scale % value.bottom != 0) {
        if (++digits > 6)
            return std::nullopt;
        scale *= 10;
    }
    const qint64 scaled = std::abs(value.top) * (scale / value.bottom);
    QString text = QString::number(scaled / scale);
    if (digits > 0) {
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
    return number;
}

/// A line taken apart: its numbers' ranges, its conditions and its text.
struct Template {
    std::vector<std::pair<QString, std::vector<qint64>>> ranges;
    /// The ranges of words, whose numbers are the words' places from 0 on.
    std::map<QString, QStringList> words;
    QStringList conditions;
    QString text;
    /// The draws that meet the conditions, each a place in the product of the ranges.
    std::vector<int> draws;
};

Values valuesOf(const Template& line, int place)
{
    Values values;
    for (auto range = line.ranges.rbegin(); range != line.ranges.rend(); ++range) {
        const int count = int(range->second.size());
        values[range->first] = range->second[place % count];
        place /= count;
    }
    return values;
}

std::optional<QString> textOf(const Template& line, const Values& values)
{
    QString result;
    qsizetype from = 0;
    for (qsizetype open = line.text.indexOf(opening); open >= 0; open = line.text.indexOf(opening, from)) {
        const qsizetype close = line.text.indexOf(closing, open);
        result += line.text.mid(from, open - from);
        const QString expression = line.text.mid(open + 1, close - open - 1);
        if (const auto found = line.words.find(expression); found != line.words.end()) {
            result += found->second[values.at(expression)];
            from = close + 1;
            continue;
        }
        if (const qsizetype colon = expression.indexOf(':'); colon >= 0) {
            // "«n%2:He;She»": the word at the place that the expression gives.
            const QString after = expression.mid(colon + 1);
            const auto named = line.words.find(after);
            const QStringList choices = named != line.words.end() ? named->second : after.split(';');
            const std::optional<Fraction> place = Reader(expression.first(colon), values).value();
            if (!place || place->bottom != 1 || place->top < 0 || place->top >= choices.size())
                qFatal("No word stands at that place in %s", qUtf8Printable(expression));
            result += choices[place->top];
            from = close + 1;
            continue;
        }
        qsizetype formLength = 0;
        while (formLength < expression.size() && QStringView(u"+*.\u221A\u03C0").contains(expression[formLength]))
            ++formLength;
        const std::optional<Fraction> value = Reader(expression.mid(formLength), values).value();
        const std::optional<QString> text = value ? inForm(expression.first(formLength), *value) : std::nullopt;
        if (!text)
            return std::nullopt;
        result += *text;
        from = close + 1;
    }
    return result + line.text.mid(from);
}

bool lineReadsApart(const QString& text)
{
    QStringList parts = text.split(" | ");
    const QStringList last = parts.takeLast().split(" ~ ");
    if (last.size() > 1 && last[0] == last[1])
        return false;
    parts << last[0];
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
    if (!line.startsWith(opening)) {
        result.text = line;
        result.draws = {0};
        return result;
    }
    const qsizetype end = line.indexOf(closing);
    result.text = line.mid(end + 1);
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
                list.push_back(words.size());
                words << QString(item).replace('_', ' ');
            }
        } else if (values.contains("..")) {
            for (qint64 value = values.section("..", 0, 0).toLongLong(); value <= values.section("..", 1).toLongLong();
                 ++value)
                list.push_back(value);
        } else {
            for (const QString& value : items)
                list.push_back(value.toLongLong());
        }
        result.ranges.emplace_back(name, std::move(list));
    }
    if (heading.size() > 1)
        result.conditions = heading[1].split(',', Qt::SkipEmptyParts);

    qint64 product = 1;
    for (const auto& range : result.ranges)
        product *= qint64(range.second.size());
    if (product > 100000)
        qFatal("Too many ways to draw %s", qUtf8Printable(line));
    std::set<QString> texts;
    for (int place = 0; place < int(product); ++place) {
        const Values values = valuesOf(result, place);
        const bool isMet = std::ranges::all_of(result.conditions, [&](const QString& condition) {
            const std::optional<Fraction> value = Reader(condition, values).value();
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
    return *textOf(parsed, valuesOf(parsed, parsed.draws.at(draw)));
}

} // namespace demo::numbers
