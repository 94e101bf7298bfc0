#include "platform/Format.h"

#include "platform/Clock.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace format {
namespace {

// QString::number rounds exact ties up; to_chars rounds them to even, as C does.
// Without a precision, the shortest text that reads back as the same value.
QString written(double value, std::chars_format style, std::optional<int> precision = {})
{
    if (!std::isfinite(value))
        return {};
    char buffer[400];
    const auto [end, error] = precision ? std::to_chars(std::begin(buffer), std::end(buffer), value, style, *precision)
                                        : std::to_chars(std::begin(buffer), std::end(buffer), value, style);
    if (error != std::errc())
        return {};
    const QString text = QString::fromLatin1(buffer, end - buffer);
    const bool isNegativeZero = text.startsWith('-') && text.toDouble() == 0;
    return isNegativeZero ? text.sliced(1) : text;
}

/// A placeholder as printf spells it: "%", then "0" and a width of one digit, "." and decimals, "l", "ll", "t" or
/// "z", and its kind. The views of the parts that it lacks are null.
struct Placeholder {
    qsizetype end = 0;
    QStringView width;
    QStringView decimals;
    QChar kind;
};

bool isDigit(QStringView text, qsizetype at)
{
    return at < text.size() && text[at] >= u'0' && text[at] <= u'9';
}

/// The placeholder that starts at the "%" at `at`, if it is one.
std::optional<Placeholder> placeholderAt(QStringView pattern, qsizetype at)
{
    Placeholder placeholder;
    qsizetype next = at + 1;
    if (next < pattern.size() && pattern[next] == u'0') {
        if (!isDigit(pattern, next + 1))
            return std::nullopt;
        placeholder.width = pattern.sliced(next + 1, 1);
        next += 2;
    }
    if (next < pattern.size() && pattern[next] == u'.') {
        const qsizetype start = ++next;
        while (isDigit(pattern, next))
            ++next;
        placeholder.decimals = pattern.sliced(start, next - start);
    }
    if (next < pattern.size() && (pattern[next] == u't' || pattern[next] == u'z'))
        ++next;
    else
        for (int count = 0; count < 2 && next < pattern.size() && pattern[next] == u'l'; ++count)
            ++next;
    if (next == pattern.size() || !QStringView(u"@dfiu%").contains(pattern[next]))
        return std::nullopt;
    placeholder.kind = pattern[next];
    placeholder.end = next + 1;
    return placeholder;
}

QString converted(const Argument& argument, const Placeholder& placeholder)
{
    if (!argument.value || placeholder.kind == u'@')
        return argument.text;
    if (placeholder.kind == u'f')
        return fixed(*argument.value, placeholder.decimals.isNull() ? 6 : placeholder.decimals.toInt());
    return fixed(std::trunc(*argument.value), 0).rightJustified(placeholder.width.toInt(), '0');
}

} // namespace

QString fixed(double value, int decimals)
{
    return written(value, std::chars_format::fixed, decimals);
}

QString trimmed(double value, int decimals)
{
    QString text = fixed(value, decimals);
    while (text.contains('.') && (text.endsWith('0') || text.endsWith('.')))
        text.chop(1);
    return text;
}

QString percent(double fraction, int decimals)
{
    const double percentage = fraction * 100;
    return fixed(std::isfinite(percentage) ? percentage : 0, decimals) + '%';
}

QString number(double value)
{
    // The shortest digits that read back as the same value, so that 72.1 from a reply shows as "72.1" and not as
    // its 16-digit expansion; a value that needs all 17 digits, or an exponent, keeps the 16-digit form.
    const QString shortest = written(value, std::chars_format::scientific);
    if (shortest.isEmpty())
        return {};
    const qsizetype exponentAt = shortest.indexOf('e');
    const int exponent = shortest.sliced(exponentAt + 1).toInt();
    const auto mantissa = QStringView(shortest).first(exponentAt);
    const auto digits = std::count_if(mantissa.begin(), mantissa.end(), [](QChar c) { return c.isDigit(); });
    if (digits > 16 || exponent < -4 || exponent >= 16)
        return written(value, std::chars_format::general, 16);
    return written(value, std::chars_format::fixed);
}

QString number(float value)
{
    return written(value, std::chars_format::general, 7);
}

int truncated(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

QString fillArguments(QStringView pattern, std::span<const Argument> arguments)
{
    QString result;
    qsizetype copied = 0;
    auto next = arguments.begin();
    for (qsizetype at = pattern.indexOf(u'%'); at >= 0; at = pattern.indexOf(u'%', at)) {
        const std::optional<Placeholder> placeholder = placeholderAt(pattern, at);
        if (!placeholder) {
            ++at;
            continue;
        }
        result += pattern.sliced(copied, at - copied);
        copied = at = placeholder->end;
        if (placeholder->kind == u'%')
            result += '%';
        else if (next != arguments.end())
            result += converted(*next++, *placeholder);
    }
    return result += pattern.sliced(copied);
}

QString date(qint64 milliseconds, const QString& pattern)
{
    constexpr qint64 year10000 = 253'402'300'800'000;
    if (milliseconds <= -year10000 || milliseconds >= year10000)
        return {};
    return QDateTime::fromMSecsSinceEpoch(milliseconds).toString(pattern);
}

QDateTime dateFromString(const QString& text, const QString& pattern)
{
    return QDateTime::fromString(text, pattern);
}

QString smartPassedTimeAndDetailTime(const QDateTime& time)
{
    const QDateTime now = Clock::current().now();
    if (time.date().year() != now.date().year())
        return time.toString("yyyy年MM月dd日 HH:mm");

    switch (const qint64 minutes = time.secsTo(now) / 60; time.daysTo(now)) {
    case 0:
        if (minutes < 1)
            return "刚刚";
        return minutes < 60 ? fill("%d分钟前", minutes) : time.toString("今天 HH:mm:ss");
    case 1:
        return time.toString("昨天 HH:mm");
    case 2:
        return time.toString("前天 HH:mm");
    default:
        return time.toString("MM月dd日 HH:mm");
    }
}

} // namespace format
