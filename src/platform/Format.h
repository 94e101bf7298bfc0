#pragma once

#include <QDateTime>
#include <QString>

#include <concepts>
#include <optional>
#include <span>

/// Numbers and dates as the screens show them. A number that is absent or not finite is the empty text.
namespace format {

/// With that many decimals, rounded as C's "%.*f" rounds: 81.25 gives "81.2".
QString fixed(double value, int decimals);
/// With at most that many decimals and no trailing zeros: "2.2", "85".
QString trimmed(double value, int decimals);
/// A fraction as a percentage: 0.8125 gives "81.2%". One that is not finite counts as 0.
QString percent(double fraction, int decimals);

/// As short as the type's precision allows: 16 significant digits of a double, 7 of a float.
QString number(double value);
QString number(float value);

template<std::integral T>
QString number(T value)
{
    return QString::number(value);
}

template<class T>
QString number(const std::optional<T>& value, const QString& absent = {})
{
    return value ? number(*value) : absent;
}

/// The number without its fraction. Unlike a cast it is defined for every value: it saturates, and not-a-number is 0.
int truncated(double value);

/// One argument of fill(): a text, or a number that may be absent.
struct Argument {
    Argument(const QString& text)
        : text(text)
    {
    }
    Argument(const char* text)
        : text(text)
    {
    }
    template<class T>
    requires std::is_arithmetic_v<T> Argument(T value)
        : text(number(value))
        , value(double(value))
    {
    }
    template<class T>
    Argument(const std::optional<T>& value)
        : Argument(value ? Argument(*value) : Argument(QString()))
    {
    }

    QString text;
    std::optional<double> value;
};

QString fillArguments(QStringView pattern, std::span<const Argument> arguments);

/// Fills a pattern in one pass, so that a "%" in an argument stays as it is. "%@" takes anything; "%d" (also "%ld",
/// "%lu", "%tu", "%02d") and "%.1f" take numbers; "%%" is a percent sign.
template<class... Arguments>
QString fill(const QString& pattern, const Arguments&... arguments)
{
    const std::array<Argument, sizeof...(arguments)> list{Argument(arguments)...};
    return fillArguments(pattern, list);
}

/// A time in milliseconds since 1970, in the device's time zone, by a pattern such as "yyyy-MM-dd HH:mm".
QString date(qint64 milliseconds, const QString& pattern);
/// Invalid when the text does not match the pattern.
QDateTime dateFromString(const QString& text, const QString& pattern);
/// How long ago it was, with less detail the further back it lies: "刚刚", "昨天 18:30", "03月07日 09:00".
QString smartPassedTimeAndDetailTime(const QDateTime& time);

} // namespace format
