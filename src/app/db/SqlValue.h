#pragma once

#include "platform/Json.h"

#include <QMap>

#include <optional>
#include <variant>

/// What an untyped column holds: NULL, an integer, a real number or a text.
class SqlValue {
public:
    using Variant = std::variant<std::monostate, qint64, double, QString>;

    SqlValue() = default;
    /// A null string is NULL; an empty one stays an empty text.
    SqlValue(const QString& text)
    {
        if (!text.isNull())
            m_variant = text;
    }
    SqlValue(const char* text)
        : SqlValue(QString(text))
    {
    }
    template<class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> SqlValue(T number)
        : m_variant(std::conditional_t<std::is_floating_point_v<T>, double, qint64>(number))
    {
    }
    template<class T>
    SqlValue(const std::optional<T>& value)
        : SqlValue(value ? SqlValue(*value) : SqlValue())
    {
    }

    const Variant& variant() const { return m_variant; }
    bool isNull() const { return std::holds_alternative<std::monostate>(m_variant); }

    /// These convert as leniently as Json does.
    QString text() const;
    std::optional<double> number() const;
    std::optional<qint64> integer() const;

    friend bool operator==(const SqlValue&, const SqlValue&) = default;

private:
    Json toJson() const;

    Variant m_variant;
};

using SqlValues = QList<SqlValue>;
/// A result row by column name.
using SqlRow = QMap<QString, SqlValue>;

/// The text of a statement or of its tail. It can only be made from a literal, so no value ever becomes part of it:
/// each is bound to a "?".
struct Sql {
    consteval Sql(const char* text)
        : text(text)
    {
    }

    const char* text;
};
