#include "me/model/AdvertisementStore.h"

#include "net/KWRequest.h"
#include "platform/ImageCodec.h"
#include "platform/Lifetime.h"
#include "platform/Paths.h"
#include "platform/PictureDownload.h"
#include "platform/Preferences.h"
#include "platform/URLEncode.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

constexpr auto modeKey = "kAdvertisemnetJumpMode";
constexpr auto addressKey = "kAdvertisemnetJumpURL";
constexpr int stallTimeoutMs = 60'000;

constexpr quint32 preparedMagic = 0x514d5032;

bool isComplete(const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError && status / 100 == 2 && reply.bytesAvailable() > 0;
}

/// The pixels follow a header that names the picture they were made from, by its digest, and what for, and that gives
/// their checksum: the file is written without waiting for the disk.
QByteArray preparedFile(const AdvertisementStore::Prepared& prepared, const QByteArray& digest, const QString& purpose)
{
    const QImage& picture = prepared.picture;
    QByteArray bytes;
    QDataStream header(&bytes, QIODevice::WriteOnly);
    header.setVersion(QDataStream::Qt_6_4);
    header << preparedMagic << digest << purpose << prepared.sourceSize << qint32(picture.format()) << picture.size()
           << picture.devicePixelRatio() << qint64(picture.bytesPerLine()) << imageCodec::checksum(picture);
    bytes.append(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
    return bytes;
}

/// Null unless the file holds the pixels that were made for this purpose from the picture with this digest.
AdvertisementStore::Prepared readPrepared(const QString& path, const QByteArray& digest, const QString& purpose)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDataStream header(&file);
    header.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    QByteArray storedDigest;
    QString storedPurpose;
    QSize sourceSize;
    qint32 format = 0;
    QSize size;
    qreal scale = 1;
    qint64 bytesPerLine = 0;
    quint64 checksum = 0;
    header >> magic >> storedDigest >> storedPurpose >> sourceSize >> format >> size >> scale >> bytesPerLine >>
        checksum;
    if (header.status() != QDataStream::Ok || magic != preparedMagic || storedDigest != digest ||
        storedPurpose != purpose || format <= QImage::Format_Invalid || format >= QImage::NImageFormats ||
        size.isEmpty() || bytesPerLine * size.height() != file.size() - file.pos())
        return {};
    QImage picture(size, QImage::Format(format));
    if (picture.isNull() || picture.bytesPerLine() != bytesPerLine ||
        file.read(reinterpret_cast<char*>(picture.bits()), picture.sizeInBytes()) != picture.sizeInBytes() ||
        imageCodec::checksum(picture) != checksum)
        return {};
    picture.setDevicePixelRatio(scale);
    return {picture, sourceSize};
}

} // namespace

void AdvertisementStore::saveImageToFile(std::function<void()> saved)
{
    if (std::exchange(hasAsked, true))
        return;
    const auto received = [this, saved = std::move(saved)](const Json& configuration) {
        if (!configuration.isObject())
            return;
        saveJumpModeWithDic(configuration);
        download(QUrl(URLEncode::encodeURL(configuration["url"].text())), saved);
    };
    const auto failed = [](const KWNetWorkError& error) {
        if (error.errorCode != KWReplyCode::noData)
            return;
        QFile::remove(filePath());
        QFile::remove(preparedPath());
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

void AdvertisementStore::download(const QUrl& address, std::function<void()> saved)
{
    if (!URLEncode::isWebAddress(address))
        return;
    auto* network = new QNetworkAccessManager(this);
    network->setTransferTimeout(stallTimeoutMs);
    connect(network, &QNetworkAccessManager::finished, this, [network, saved](QNetworkReply* reply) {
        network->deleteLater();
        if (isComplete(*reply) && paths::writeAtomically(filePath(), reply->readAll()) && saved)
            saved();
    });
    pictureDownload::limit(network->get(QNetworkRequest(address)));
}

AdvertisementStore::Prepared AdvertisementStore::preparedImage(const QString& purpose, const Preparation& prepare)
{
    const QByteArray bytes = paths::read(filePath());
    if (bytes.isEmpty())
        return {};
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
    if (Prepared stored = readPrepared(preparedPath(), digest, purpose); !stored.picture.isNull())
        return stored;
    const QImage decoded = imageCodec::decodeDownloaded(bytes);
    if (decoded.isNull())
        return {};
    const Prepared made{prepare(decoded), decoded.deviceIndependentSize().toSize()};
    if (!made.picture.isNull())
        paths::replaceWithoutSyncing(preparedPath(), preparedFile(made, digest, purpose));
    return made;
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

QString AdvertisementStore::preparedPath()
{
    return paths::caches() + "/advertisement.pixels";
}
