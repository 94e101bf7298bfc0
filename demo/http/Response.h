#pragma once

#include <QByteArray>
#include <QMap>

namespace demo {

/// One HTTP reply.
struct Response {
    int status = 200;
    QByteArray contentType = "application/octet-stream";
    QByteArray body;
    QMap<QByteArray, QByteArray> headers;
};

} // namespace demo
