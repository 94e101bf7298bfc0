#include "platform/Json.h"

#include "platform/Format.h"

#include <QJsonDocument>

#include <cmath>

Json::Json(const QJsonValue& value)
    : m_value(value.isUndefined() ? QJsonValue() : value)
{
}

Json::Json(const QJsonObject& object)
    : m_value(object)
{
}

Json::Json(const QJsonArray& array)
    : m_value(array)
{
}

// QJsonDocument knows only arrays and objects, so a bare value travels inside an array in both directions.
Json Json::parse(const QByteArray& bytes)
{
    const auto document = QJsonDocument::fromJson(bytes);
    if (document.isObject())
        return document.object();
    if (document.isArray())
        return document.array();
    const Json wrapped = QJsonDocument::fromJson('[' + bytes + ']').array();
    return wrapped.size() == 1 ? wrapped.at(0) : Json();
}

QByteArray Json::serialized() const
{
    QJsonArray wrapped;
    wrapped.append(m_value);
    return QJsonDocument(wrapped).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

Json Json::operator[](const char* key) const
{
    const bool isAscii = std::ranges::all_of(std::string_view(key), [](uchar byte) { return byte < 0x80; });
    return isAscii ? m_value[QLatin1StringView(key)] : m_value[QString::fromUtf8(key)];
}

Json Json::operator[](const QString& key) const
{
    return m_value[key];
}

Json Json::at(qsizetype index) const
{
    return m_value[index];
}

bool Json::contains(const QString& key) const
{
    return object().contains(key);
}

qsizetype Json::size() const
{
    return isArray() ? array().size() : object().size();
}

QString Json::text() const
{
    if (isText()) {
        const QString text = m_value.toString();
        return text.isNull() ? QStringLiteral("") : text;
    }
    if (!isNumber())
        return {};
    const qint64 whole = m_value.toInteger();
    return whole != 0 ? QString::number(whole) : format::number(m_value.toDouble());
}

std::optional<double> Json::number() const
{
    if (isNumber())
        return m_value.toDouble();
    if (m_value.isBool())
        return m_value.toBool();
    bool ok = false;
    const double number = m_value.toString().toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<qint64> Json::integer() const
{
    // Whole numbers do not go through a double, which would lose the last digits of a long id.
    bool isWholeText = false;
    if (const qint64 whole = isText() ? m_value.toString().toLongLong(&isWholeText) : m_value.toInteger();
        isWholeText || whole != 0)
        return whole;
    const auto value = number();
    return value && std::abs(*value) < 0x1p63 ? std::optional(qint64(*value)) : std::nullopt;
}

bool Json::flag() const
{
    return number().value_or(0) != 0 || m_value.toString() == u"true";
}

QList<Json> Json::items() const
{
    const QJsonArray values = array();
    QList<Json> items;
    items.reserve(values.size());
    for (const QJsonValue value : values)
        items.append(value);
    return items;
}

QStringList Json::texts() const
{
    QStringList texts;
    for (const Json& item : items()) {
        if (const QString text = item.text(); !text.isNull())
            texts.append(text);
    }
    return texts;
}
