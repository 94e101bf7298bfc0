/*
 * Turns raw bytes into a request and matches requests against endpoint patterns. Parsing starts
 * from the first byte each time and gives nothing until the head and the announced body are there,
 * so the caller keeps adding bytes and tries again. Query and form fields end up in one map.
 */
#include "demo/http/Request.h"

#include <QUrl>

namespace demo {
namespace {

QString formDecoded(QByteArray text)
{
    // The plus signs must go first: "a%2Bb+c" becomes "a+b c", while decoding first would turn the
    // encoded plus into a space as well.
    return QUrl::fromPercentEncoding(text.replace('+', ' '));
}

/// What stands before the first separator, and what after it.
std::pair<QByteArray, QByteArray> splitOnce(const QByteArray& text, char separator)
{
    const qsizetype at = text.indexOf(separator);
    return at < 0 ? std::pair(text, QByteArray()) : std::pair(text.left(at), text.mid(at + 1));
}

void readForm(const QByteArray& form, QMap<QString, QString>& parameters)
{
    for (const QByteArray& field : form.split('&')) {
        if (field.isEmpty())
            continue;
        const auto [encodedName, value] = splitOnce(field, '=');
        const QString name = formDecoded(encodedName);
        // "a=1&a=2" gives "1,2". Values of a form body follow those of the query, and a field
        // without "=" gets an empty value.
        parameters.insert(name, (parameters.contains(name) ? parameters[name] + "," : QString()) + formDecoded(value));
    }
}

} // namespace

QByteArray Request::cookie(const QByteArray& name) const
{
    for (const QByteArray& cookie : header("cookie").split(';')) {
        if (const auto [key, value] = splitOnce(cookie.trimmed(), '='); key == name)
            return value;
    }
    return {};
}

std::optional<QMap<QString, QString>> Request::match(const QString& endpoint) const
{
    const qsizetype pathStart = endpoint.indexOf('/');
    // An endpoint that starts with "/" names no method and accepts any.
    if (pathStart > 0 && endpoint.left(pathStart).trimmed().toLatin1() != method)
        return std::nullopt;

    // Split before decoding, so that an encoded "/" stays inside its segment.
    QStringList segments;
    for (const QByteArray& segment : splitOnce(target, '?').first.split('/'))
        segments << QUrl::fromPercentEncoding(segment);

    QMap<QString, QString> taken;
    // Both paths start with "/", so each list begins with an empty segment and these two match
    // each other.
    for (const QString& wanted : endpoint.mid(pathStart).split('/')) {
        if (segments.isEmpty())
            return std::nullopt;
        if (wanted.startsWith('*'))
            taken.insert(wanted.mid(1), std::exchange(segments, {}).join('/'));
        else if (wanted.startsWith(':'))
            taken.insert(wanted.mid(1), segments.takeFirst());
        else if (wanted != segments.takeFirst())
            return std::nullopt;
    }
    // Segments left over mean that the path is longer than the endpoint.
    return segments.isEmpty() ? std::optional(taken) : std::nullopt;
}

std::optional<Request> Request::parse(const QByteArray& bytes)
{
    const QByteArray blankLine = "\r\n\r\n";
    const qsizetype headSize = bytes.indexOf(blankLine);
    if (headSize < 0)
        return std::nullopt;

    Request request;
    // Splitting at "\n" leaves a "\r" on the lines. Trimming removes it from header values, and in
    // the request line it hangs on the third word, which is not used.
    QList<QByteArray> lines = bytes.left(headSize).split('\n');
    const QList<QByteArray> words = lines.takeFirst().split(' ');
    request.method = words.value(0);
    request.target = words.value(1);
    for (const QByteArray& line : lines) {
        const auto [name, value] = splitOnce(line, ':');
        request.headers.insert(name.toLower(), value.trimmed());
    }

    const qsizetype bodyStart = headSize + blankLine.size();
    // A missing or unreadable length counts as 0, and the body is then empty.
    const qsizetype bodySize = request.header("content-length").toUInt();
    if (bytes.size() - bodyStart < bodySize)
        return std::nullopt;
    request.body = bytes.mid(bodyStart, bodySize);

    const auto [path, query] = splitOnce(request.target, '?');
    request.path = QUrl::fromPercentEncoding(path);
    readForm(query, request.parameters);
    // Only the start is compared, because a charset may follow the type.
    if (request.header("content-type").startsWith("application/x-www-form-urlencoded"))
        readForm(request.body, request.parameters);
    return request;
}

} // namespace demo
