#include "me/model/AdvertisementStore.h"

#include "net/KWRequest.h"
#include "platform/Background.h"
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
#include <QPointer>

namespace {

constexpr auto modeKey = "kAdvertisemnetJumpMode";
constexpr auto addressKey = "kAdvertisemnetJumpURL";
constexpr int stallTimeoutMs = 60'000;

constexpr quint32 preparedMagic = 0x514d5033;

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
           << picture.devicePixelRatio() << qint64(picture.bytesPerLine()) << quint64(imageCodec::checksum(picture));
    bytes.append(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
    return bytes;
}

/// What the header of a file of prepared pixels says, and where its pixels begin.
struct PreparedHeader {
    QSize sourceSize;
    qint32 format = 0;
    QSize size;
    qreal scale = 1;
    qint64 bytesPerLine = 0;
    quint64 checksum = 0;
};

/// The header of a file made for this purpose from the picture with this digest that holds as many bytes of pixels as
/// the header gives; none for any other file.
std::optional<PreparedHeader> readHeader(QFile& file, const QByteArray& digest, const QString& purpose)
{
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    QByteArray storedDigest;
    QString storedPurpose;
    PreparedHeader header;
    stream >> magic >> storedDigest >> storedPurpose >> header.sourceSize >> header.format >> header.size >>
        header.scale >> header.bytesPerLine >> header.checksum;
    if (stream.status() != QDataStream::Ok || magic != preparedMagic || storedDigest != digest ||
        storedPurpose != purpose || header.format <= QImage::Format_Invalid || header.format >= QImage::NImageFormats ||
        header.size.isEmpty() || header.bytesPerLine * header.size.height() != file.size() - file.pos())
        return std::nullopt;
    return header;
}

/// Null unless the file holds the pixels that were made for this purpose from the picture with this digest.
AdvertisementStore::Prepared readPrepared(const QString& path, const QByteArray& digest, const QString& purpose)
{
    QFile file(path);
    const std::optional<PreparedHeader> header = readHeader(file, digest, purpose);
    if (!header)
        return {};
    QImage picture(header->size, QImage::Format(header->format));
    if (picture.isNull() || picture.bytesPerLine() != header->bytesPerLine ||
        file.read(reinterpret_cast<char*>(picture.bits()), picture.sizeInBytes()) != picture.sizeInBytes() ||
        imageCodec::checksum(picture) != header->checksum)
        return {};
    picture.setDevicePixelRatio(header->scale);
    return {picture, header->sourceSize};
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
        paths::remove(filePath());
        paths::remove(preparedPath());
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
    if (!URLEncode::isPrivate(address))
        return;
    auto* network = new QNetworkAccessManager(this);
    network->setTransferTimeout(stallTimeoutMs);
    connect(network, &QNetworkAccessManager::finished, this, [network, saved](QNetworkReply* reply) {
        if (!isComplete(*reply))
            return network->deleteLater();
        // Only a picture that decodes within the limits replaces the one kept, which is mostly the same picture again;
        // the download ends once it is kept.
        inBackground(
            [bytes = reply->readAll()] {
                return bytes == paths::read(filePath()) ||
                       (imageCodec::decodesDownloaded(bytes) && paths::writeAtomically(filePath(), bytes));
            },
            [network = QPointer(network), saved](bool isKept) {
                if (network)
                    network->deleteLater();
                if (isKept && saved)
                    saved();
            });
    });
    pictureDownload::get(*network, address);
}

AdvertisementStore::Prepared AdvertisementStore::preparedImage(const QString& purpose, const Preparation& prepare)
{
    const QByteArray bytes = paths::read(filePath());
    if (bytes.isEmpty())
        return {};
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
    if (Prepared stored = readPrepared(preparedPath(), digest, purpose); !stored.picture.isNull())
        return stored;
    return made(bytes, digest, purpose, prepare);
}

void AdvertisementStore::prepareImage(const QString& purpose, const Preparation& prepare)
{
    const QByteArray bytes = paths::read(filePath());
    if (bytes.isEmpty())
        return;
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
    // The pixels are checked when the launch reads them, and made again there if they were damaged since.
    if (QFile file(preparedPath()); readHeader(file, digest, purpose))
        return;
    made(bytes, digest, purpose, prepare);
}

AdvertisementStore::Prepared AdvertisementStore::made(const QByteArray& bytes, const QByteArray& digest,
                                                      const QString& purpose, const Preparation& prepare)
{
    // The picture is fitted where it is decoded, so that its full size is never held here.
    QSize sourceSize;
    const QImage fitted = imageCodec::decodeDownloaded(
        bytes, [&](const QSize& pixels, qreal scale) -> std::optional<imageCodec::Fitting> {
            const std::optional<Fitted> planned = prepare(pixels, scale);
            if (!planned)
                return std::nullopt;
            sourceSize = planned->sourceSize;
            return planned->fitting;
        });
    if (fitted.isNull())
        return {};
    const Prepared made{fitted, sourceSize};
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
