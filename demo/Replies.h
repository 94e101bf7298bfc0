#pragma once

#include "demo/http/Response.h"

#include <QJsonArray>
#include <QJsonObject>

namespace demo {

/// Codes of the envelope. With one above 9999 the application shows the reply's "msg".
namespace code {
inline constexpr int noData = 1;
inline constexpr int noPhone = 10;
inline constexpr int noChild = 11;
inline constexpr int sessionExpired = 3001;
/// The sign-in's own refusals, whose texts the application keeps in its error table.
inline constexpr int unknownAccount = 9901;
inline constexpr int wrongPassword = 9902;
inline constexpr int refused = 10001;
} // namespace code

/// The envelope with code 0.
Response ok(const QJsonValue& data = QJsonValue::Undefined);
Response ok(const QJsonObject& data);
Response failure(int code, const QString& msg = {}, const QJsonValue& data = QJsonValue::Undefined);
/// A failure whose message is meant for the parent.
Response refusal(const QString& msg);

/// JSON without the envelope.
Response json(const QJsonObject& object);
Response notFound();
/// A phone-sized page in the site's style. The title is plain text, the body HTML.
Response page(const QString& title, const QString& body);
/// The drawing as a PNG of twice its size.
Response picture(const QString& svg);
/// A file under site/. "name.png" is drawn from "name.svg", and a picture may carry a scaling suffix ("@base…").
Response siteFile(QString path);

/// What `toJson` makes of each item.
template<class Items, class ToJson>
QJsonArray jsonArray(Items&& items, ToJson toJson)
{
    QJsonArray array;
    for (const auto& item : items)
        array.append(toJson(item));
    return array;
}

} // namespace demo
