#pragma once

#include "app/db/SqlValue.h"

#include <QMap>

#include <algorithm>

/// How each type of a record's field is read from and written to JSON and columns. A field may be a text, a number,
/// a flag, an enumeration, raw Json, another record, or an optional, a list or a map by text of any of these.
namespace field {

template<class T, template<class...> class Template>
constexpr bool isA = false;
template<template<class...> class Template, class... Arguments>
constexpr bool isA<Template<Arguments...>, Template> = true;

template<class T>
concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// Scalars have a column type of their own; all else is stored as JSON text.
template<class T>
concept Scalar = Number<T> || std::is_same_v<T, QString> ||(isA<T, std::optional>&& Number<typename T::value_type>);

/// From a Json or an SqlValue. A number that the type cannot hold is absent, and so is a flag that is neither a number
/// nor "true" or "false".
template<Scalar T, class Source>
std::optional<T> readScalar(const Source& source)
{
    if constexpr (std::is_same_v<T, QString>) {
        const QString text = source.text();
        return text.isNull() ? std::nullopt : std::optional(text);
    } else if constexpr (isA<T, std::optional>) {
        return std::optional<T>(std::in_place, readScalar<typename T::value_type>(source));
    } else if constexpr (std::is_same_v<T, bool>) {
        if (const auto number = source.number())
            return *number != 0;
        const QString text = source.text();
        return text == u"true" || text == u"false" ? std::optional(text == u"true") : std::nullopt;
    } else if constexpr (std::is_floating_point_v<T>) {
        const auto number = source.number();
        return number && !(std::abs(*number) > std::numeric_limits<T>::max()) ? std::optional(T(*number))
                                                                              : std::nullopt;
    } else {
        const auto integer = source.integer();
        return integer && qint64(T(*integer)) == *integer ? std::optional(T(*integer)) : std::nullopt;
    }
}

/// Absent when the value is missing or of another kind. Such items are left out of lists and maps.
template<class T>
std::optional<T> fromJson(const Json& json)
{
    if (json.isNull())
        return std::nullopt;
    if constexpr (Scalar<T>) {
        return readScalar<T>(json);
    } else if constexpr (std::is_same_v<T, Json>) {
        return json;
    } else if constexpr (isA<T, std::optional>) {
        return std::optional<T>(std::in_place, fromJson<typename T::value_type>(json));
    } else if constexpr (isA<T, QList>) {
        T list;
        for (const Json& item : json.items()) {
            if (auto value = fromJson<typename T::value_type>(item))
                list.append(std::move(*value));
        }
        return json.isArray() ? std::optional(list) : std::nullopt;
    } else if constexpr (isA<T, QMap>) {
        T map;
        for (const QString& key : json.object().keys()) {
            if (auto value = fromJson<typename T::mapped_type>(json[key]))
                map.insert(key, std::move(*value));
        }
        return json.isObject() ? std::optional(map) : std::nullopt;
    } else {
        return json.isObject() ? std::optional(T::fromJson(json)) : std::nullopt;
    }
}

/// Sets the field where the value reads as its type. A value of another kind, such as an object in a text field or
/// "六百" in a number field, leaves the field as it was.
template<class T>
void readInto(const Json& json, T& field)
{
    if (auto value = fromJson<T>(json))
        field = std::move(*value);
}

template<class T>
QJsonValue toJson(const T& value)
{
    if constexpr (std::is_same_v<T, QString>) {
        return value.isNull() ? QJsonValue() : QJsonValue(value);
    } else if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
        return value;
    } else if constexpr (Number<T>) {
        return qint64(value);
    } else if constexpr (std::is_same_v<T, Json>) {
        return value.value();
    } else if constexpr (isA<T, std::optional>) {
        return value ? toJson(*value) : QJsonValue();
    } else if constexpr (isA<T, QList>) {
        QJsonArray array;
        for (const auto& item : value)
            array.append(toJson(item));
        return array;
    } else if constexpr (isA<T, QMap>) {
        QJsonObject object;
        for (const auto& [key, item] : value.asKeyValueRange())
            object.insert(key, toJson(item));
        return object;
    } else {
        return value.toJson();
    }
}

template<class T>
std::optional<T> fromColumn(const SqlValue& column)
{
    if constexpr (Scalar<T>)
        return readScalar<T>(column);
    else
        return fromJson<T>(Json::parse(column.text().toUtf8()));
}

template<class T>
SqlValue toColumn(const T& value)
{
    if constexpr (Scalar<T>) {
        return value;
    } else {
        const Json json = toJson(value);
        return json.isNull() ? SqlValue() : SqlValue(QString::fromUtf8(json.serialized()));
    }
}

} // namespace field
