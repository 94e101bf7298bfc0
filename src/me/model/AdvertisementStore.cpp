#include "me/model/AdvertisementStore.h"

#include "net/KWRequest.h"
#include "platform/ImageCodec.h"
#include "platform/Lifetime.h"
#include "platform/Paths.h"
#include "platform/PictureDownload.h"
#include "platform/Preferences.h"
#include "platform/URLEncode.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

constexpr auto modeKey = "kAdvertisemnetJumpMode";
constexpr auto addressKey = "kAdvertisemnetJumpURL";
constexpr int stallTimeoutMs = 60'000;

bool isComplete(const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError && status / 100 == 2 && reply.bytesAvailable() > 0;
}

} // namespace

void AdvertisementStore::saveImageToFile()
{
    if (std::exchange(hasAsked, true))
        return;
    const auto received = [this](const Json& configuration) {
        if (!configuration.isObject())
            return;
        saveJumpModeWithDic(configuration);
        download(QUrl(URLEncode::encodeURL(configuration["url"].text())));
    };
    const auto failed = [](const KWNetWorkError& error) {
        if (error.errorCode == KWReplyCode::noData)
            QFile::remove(filePath());
    };
    KWRequest::get("/v1/config/boot-page/", {{"roleType", 2}}, whileAlive(this, received), failed);
}

void AdvertisementStore::saveJumpModeWithDic(const Json& configuration)
{
    const Json mode = configuration["mode"];
    if (mode.integer().value_or(0) == 0)
        preferences::setValue(addressKey, configuration["data"].text());
    preferences::setValue(modeKey, mode.isNull() ? QJsonValue(0) : mode.value());
}

void AdvertisementStore::download(const QUrl& address)
{
    if (!URLEncode::isWebAddress(address))
        return;
    auto* network = new QNetworkAccessManager(this);
    network->setTransferTimeout(stallTimeoutMs);
    connect(network, &QNetworkAccessManager::finished, this, [network](QNetworkReply* reply) {
        network->deleteLater();
        if (isComplete(*reply))
            paths::writeAtomically(filePath(), reply->readAll());
    });
    pictureDownload::limit(network->get(QNetworkRequest(address)));
}

QImage AdvertisementStore::getAdvertisementImage()
{
    const QByteArray bytes = paths::read(filePath());
    return bytes.isEmpty() ? QImage() : imageCodec::decodeDownloaded(bytes);
}

std::optional<AdvertisementStore::Target> AdvertisementStore::target()
{
    const Json stored = preferences::value(modeKey);
    const qint64 mode = stored.integer().value_or(0);
    if (stored.isNull() || !std::in_range<int>(mode))
        return std::nullopt;
    return Target{int(mode), preferences::value(addressKey).text()};
}

QString AdvertisementStore::filePath()
{
    return paths::documents() + "/kKWAdvertisementPath";
}
