#include "platform/PictureDownload.h"

#include <QNetworkReply>

void pictureDownload::limit(QNetworkReply* reply)
{
    // The announced length comes first; what arrives, decompressed, is counted as well, for a reply that announces
    // none or the wrong one.
    const auto stopWhenTooLong = [reply] {
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > maxBytes || reply->bytesAvailable() > maxBytes)
            reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, stopWhenTooLong);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, stopWhenTooLong);
}
