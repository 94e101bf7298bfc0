#include "platform/PhotoLibrary.h"

#include <QUuid>

namespace photoLibrary {
namespace {

constexpr auto scheme = "assets-library:";
constexpr int thumbnailWidth = 750;

QHash<QString, QImage>& thumbnails()
{
    static QHash<QString, QImage> byAddress;
    return byAddress;
}

} // namespace

QString add(const QImage& photo)
{
    const QString address = scheme + ("//asset/" + QUuid::createUuid().toString(QUuid::WithoutBraces));
    thumbnails()[address] =
        photo.width() > thumbnailWidth ? photo.scaledToWidth(thumbnailWidth, Qt::SmoothTransformation) : photo;
    return address;
}

bool isLibraryAddress(const QString& address)
{
    return address.contains(scheme);
}

QImage aspectRatioThumbnail(const QString& address)
{
    return thumbnails().value(address);
}

} // namespace photoLibrary
