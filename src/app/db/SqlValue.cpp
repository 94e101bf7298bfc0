/*
 * Reads a value in the kind that the caller asks for: a variant that already holds that kind
 * answers directly, the others go through Json's conversion.
 */
#include "app/db/SqlValue.h"

QString SqlValue::text() const
{
    const auto* text = std::get_if<QString>(&m_variant);
    return text ? *text : toJson().text();
}

std::optional<double> SqlValue::number() const
{
    const auto* number = std::get_if<double>(&m_variant);
    return number ? *number : toJson().number();
}

std::optional<qint64> SqlValue::integer() const
{
    const auto* integer = std::get_if<qint64>(&m_variant);
    return integer ? *integer : toJson().integer();
}

Json SqlValue::toJson() const
{
    return std::visit(
        []<class T>(const T& value) {
            // std::monostate has no JSON form of its own, so NULL becomes a JSON null here.
            if constexpr (std::is_same_v<T, std::monostate>)
                return QJsonValue();
            else
                return QJsonValue(value);
        },
        m_variant);
}
