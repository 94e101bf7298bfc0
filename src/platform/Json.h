#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <optional>

/// A lenient reader of JSON. The service sends flags as numbers or booleans and ids as numbers or texts, and any
/// member may be missing; whatever is asked of a value that is not there is simply absent too.
class Json {
public:
    Json() = default;
    Json(const QJsonValue& value);
    Json(const QJsonObject& object);
    Json(const QJsonArray& array);

    /// Null when the bytes are no JSON.
    static Json parse(const QByteArray& bytes);
    QByteArray serialized() const;

    /// True for a missing member as well as for an explicit null.
    bool isNull() const { return m_value.isNull(); }
    bool isObject() const { return m_value.isObject(); }
    bool isArray() const { return m_value.isArray(); }
    bool isText() const { return m_value.isString(); }
    bool isNumber() const { return m_value.isDouble(); }

    Json operator[](const char* key) const;
    Json operator[](const QString& key) const;
    Json at(qsizetype index) const;
    /// Whether the object has the key, even with a null value.
    bool contains(const QString& key) const;
    /// The number of an array's items or of an object's members.
    qsizetype size() const;

    /// A text, or a number written out; a null string for anything else.
    QString text() const;
    /// A number, a boolean, or a text that holds a finite number.
    std::optional<double> number() const;
    /// The same without its fraction; absent when it does not fit.
    std::optional<qint64> integer() const;
    bool flag() const;

    QList<Json> items() const;
    /// The items that can be read as texts.
    QStringList texts() const;
    QJsonObject object() const { return m_value.toObject(); }
    QJsonArray array() const { return m_value.toArray(); }
    const QJsonValue& value() const { return m_value; }

    friend bool operator==(const Json& left, const Json& right) { return left.m_value == right.m_value; }

private:
    QJsonValue m_value;
};
