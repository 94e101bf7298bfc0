#pragma once

#include <QImage>

/// Pictures to and from the bytes of their files. Safe on any thread.
namespace imageCodec {

/// Turned upright by its EXIF orientation; null when the bytes are no picture.
QImage decode(const QByteArray& bytes);
/// As `decode`, for bytes from the network: only a PNG, JPEG, GIF or WebP picture, told by its signature.
QImage decodeDownloaded(const QByteArray& bytes);

/// `forPixmap(decodeDownloaded(bytes))`, with the pixels of a plain PNG written in that form as they are decoded.
QImage decodeDownloadedForPixmap(const QByteArray& bytes);

/// The picture in the form in which a pixmap keeps it, opaque or premultiplied, converted in place where nothing else
/// holds it: a pixmap made of it then shares its pixels rather than keeping a converted copy beside them.
QImage forPixmap(QImage picture);

// Both are empty when the picture cannot be encoded.
/// The quality runs from 0 to 1. What is transparent becomes white.
QByteArray jpeg(const QImage& picture, double quality);
QByteArray png(const QImage& picture);

/// A checksum of the pixels, by which a picture kept in a file that may have been written in part or damaged since is
/// told from the one written.
quint64 checksum(const QImage& picture);

} // namespace imageCodec
