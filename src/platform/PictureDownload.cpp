/*
 * Starts a picture download and ties its limits to the reply itself, through signal handlers that
 * abort it when a redirect or the size breaks them.
 */
#include "platform/PictureDownload.h"

#include "platform/URLEncode.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

QNetworkReply* pictureDownload::get(QNetworkAccessManager& network, const QUrl& address)
{
    if (!URLEncode::isPrivate(address))
        return nullptr;
    // Under this policy Qt follows a redirect only after redirectAllowed is emitted, so the
    // handler below decides on each hop.
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, address](const QUrl& target) {
        if (URLEncode::isSameOrigin(address, reply->url().resolved(target)))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    // The announced length comes first; what arrives, decompressed, is counted as well, for a reply that announces
    // none or the wrong one.
    const auto stopWhenTooLong = [reply] {
        // An absent length reads as 0 and passes; exactly 10485760 bytes pass too, and one more
        // aborts.
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > maxBytes || reply->bytesAvailable() > maxBytes)
            reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, stopWhenTooLong);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, stopWhenTooLong);
    return reply;
}
