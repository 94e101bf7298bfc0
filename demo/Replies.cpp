/*
 * Builds the responses that endpoints and faults give: JSON envelopes, HTML pages, pictures and
 * the files of the site. The envelopes all pass through failure, with code 0 for success. Site
 * files are read from the application's resources, and pictures are drawn from SVG on request.
 */
#include "demo/Replies.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QSvgRenderer>

namespace demo {
namespace {

std::optional<QByteArray> readSiteFile(const QString& path)
{
    QFile file(":/demo/site" + path);
    // Resource directories exist too, so the path must name a file.
    if (path.contains("..") || !QFileInfo(file).isFile() || !file.open(QFile::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QByteArray contentTypeOf(const QString& path)
{
    static const QMap<QString, QByteArray> types{{"css", "text/css"},
                                                 {"html", "text/html; charset=utf-8"},
                                                 {"js", "text/javascript; charset=utf-8"},
                                                 {"svg", "image/svg+xml"}};
    return types.value(QFileInfo(path).suffix(), "application/octet-stream");
}

} // namespace

Response ok(const QJsonValue& data)
{
    return failure(0, "成功", data);
}

Response ok(const QJsonObject& data)
{
    return ok(QJsonValue(data));
}

Response failure(int code, const QString& msg, const QJsonValue& data)
{
    QJsonObject envelope{{"code", code}, {"msg", msg}};
    // Inserting an undefined value leaves the member out, whereas a null one is sent as null.
    envelope.insert("data", data);
    return json(envelope);
}

Response refusal(const QString& msg)
{
    return failure(code::refused, msg);
}

Response json(const QJsonObject& object)
{
    return {.contentType = "application/json; charset=utf-8",
            .body = QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

Response notFound()
{
    return {.status = 404, .contentType = "text/plain", .body = "Not found"};
}

Response page(const QString& title, const QString& body)
{
    const QString frame = *readSiteFile("/page.html");
    // Both arguments are filled in at once, so a "%1" within the title is not replaced again. The
    // title is escaped, but the body goes in as markup.
    return {.contentType = contentTypeOf("page.html"), .body = frame.arg(title.toHtmlEscaped(), body).toUtf8()};
}

Response picture(const QString& svg)
{
    QSvgRenderer renderer(svg.toUtf8());
    // Drawn at twice its default size: 100 by 40 becomes 200 by 80.
    QImage image(renderer.defaultSize() * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();

    QBuffer png;
    image.save(&png, "PNG");
    return {.contentType = "image/png", .body = png.data()};
}

Response siteFile(QString path)
{
    // Anything from the first "@" on is cut off, so "/a.png@2x" is served as "/a.png".
    path = path == "/" ? "/index.html" : path.section('@', 0, 0);
    if (path.endsWith(".png")) {
        // A PNG is made from the drawing of the same name: "/a.png" loses "png" and reads
        // "/a.svg".
        const auto drawing = readSiteFile(path.chopped(3) + "svg");
        return drawing ? picture(*drawing) : notFound();
    }
    const auto bytes = readSiteFile(path);
    return bytes ? Response{.contentType = contentTypeOf(path), .body = *bytes} : notFound();
}

} // namespace demo
