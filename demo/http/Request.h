#pragma once

#include <QMap>
#include <QString>

#include <optional>

namespace demo {

/// One HTTP request as it was received.
struct Request {
    QByteArray method;
    /// Path and query exactly as sent.
    QByteArray target;
    /// Percent-decoded, without the query.
    QString path;
    /// Under lower-case names.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    /// Those of the query and of a form body. The values of a repeated name are joined with ",".
    QMap<QString, QString> parameters;

    QString operator[](const QString& name) const { return parameters.value(name); }
    double number(const QString& name) const { return parameters.value(name).toDouble(); }
    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    QByteArray cookie(const QByteArray& name) const;

    /// When the request is for this endpoint, what its ":name" and "*name" segments took.
    std::optional<QMap<QString, QString>> match(const QString& endpoint) const;

    /// Takes the request out of the bytes received; nothing while they are incomplete.
    static std::optional<Request> parse(const QByteArray& bytes);
};

} // namespace demo
