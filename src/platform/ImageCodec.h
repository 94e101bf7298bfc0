#pragma once

#include <QImage>

/// Pictures to and from the bytes of their files. Safe on any thread.
namespace imageCodec {

/// The largest picture taken from the network, in pixels: no side longer than a phone's largest texture, and no more
/// pixels than a phone screen's picture may reasonably hold (about 100 MB decoded).
inline constexpr int maxSide = 8192;
inline constexpr qint64 maxPixels = 25'000'000;

/// Turned upright by its EXIF orientation; null when the bytes are no picture.
QImage decode(const QByteArray& bytes);
/// As `decode`, for bytes from the network: only a PNG, JPEG, GIF or WebP picture, told by its signature, and only one
/// within `maxSide` and `maxPixels`. A PNG's chunks are walked first, so that a chunk that claims more bytes than the
/// file holds, or a size beyond the limit, is refused before any decoder allocates for it.
QImage decodeDownloaded(const QByteArray& bytes);

/// `forPixmap(decodeDownloaded(bytes))`.
QImage decodeDownloadedForPixmap(const QByteArray& bytes);

/// The picture in the form in which a pixmap keeps it, opaque or premultiplied, converted in place where nothing else
/// holds it: a pixmap made of it then shares its pixels rather than keeping a converted copy beside them.
QImage forPixmap(QImage picture);

// Both are empty when the picture cannot be encoded.
/// The quality runs from 0 to 1. What is transparent becomes white.
QByteArray jpeg(const QImage& picture, double quality);
QByteArray png(const QImage& picture);

/// A checksum of the pixels (zlib's CRC-32), by which a picture kept in a file that may have been written in part or
/// damaged since is told from the one written.
quint32 checksum(const QImage& picture);

} // namespace imageCodec
