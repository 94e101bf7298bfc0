#pragma once

#include <QImage>

#include <functional>
#include <optional>

/// Pictures to and from the bytes of their files. Safe on any thread.
namespace imageCodec {

/// The largest picture taken from the network, in pixels: no side longer than a phone's largest texture, and no more
/// pixels than a phone screen's picture may reasonably hold (about 100 MB decoded).
inline constexpr int maxSide = 8192;
inline constexpr qint64 maxPixels = 25'000'000;

/// Turned upright by its EXIF orientation; null when the bytes are no picture.
QImage decode(const QByteArray& bytes);
/// As `decode`, for bytes from the network, in the form in which a pixmap keeps it: only a PNG, JPEG, GIF or WebP
/// picture, told by its signature, within `maxSide` and `maxPixels`, and decoded within the budget of
/// `pictureDecoder`, in its process. The headers are read first, where that is cheap, so that a picture that shows
/// what it would cost is refused before anything decodes it: a PNG's chunks must lie within the file, the first giving
/// a size within the limits, and hold at most `maxTextChunks` of text of at most `maxTextBytes`; a GIF's logical
/// screen, which its reader allocates whatever the frame, must lie within the limits; a JPEG may have at most
/// `maxScans` scans, each of which its decoder walks over the whole picture.
QImage decodeDownloaded(const QByteArray& bytes);

/// What a picture is made into before it is shown: its pixels `part`, of it scaled to `pixels`, at `scale` pixels to
/// the point. An empty `pixels` keeps the picture as it is.
struct Fitting {
    QSize pixels;
    QRect part;
    qreal scale = 1;
};
/// The fitting that a decoded picture of `pixels` at `devicePixelRatio` gets; none where no pixels of it are wanted.
using Fit = std::function<std::optional<Fitting>(const QSize& pixels, qreal devicePixelRatio)>;
/// As `decodeDownloaded`, fitted as `fit` tells once its size is known, in the decoding process: the picture in its
/// full size never reaches this one. Null where `fit` wants none of it.
QImage decodeDownloaded(const QByteArray& bytes, const Fit& fit);
/// Whether `decodeDownloaded` would give a picture, which is decoded in the decoding process and left there.
bool decodesDownloaded(const QByteArray& bytes);

/// What a PNG's text chunks (tEXt, zTXt, iTXt) may hold: those of ordinary files are a handful of short notes and an
/// XMP packet.
inline constexpr int maxTextChunks = 16;
inline constexpr qint64 maxTextBytes = 1024 * 1024;
/// Ordinary progressive files have about ten scans.
inline constexpr int maxScans = 100;

/// The name of the format that `decodeDownloaded` would decode the bytes in; empty for bytes it refuses unread.
QByteArray downloadedFormat(const QByteArray& bytes);
/// The decode that the decoding process runs: the picture in `format` within `maxSide` and `maxPixels`, in the form in
/// which a pixmap keeps it. It holds no bound on work by itself.
QImage readDownloaded(const QByteArray& bytes, const QByteArray& format);

/// The picture in the form in which a pixmap keeps it, opaque or premultiplied, converted in place where nothing else
/// holds it: a pixmap made of it then shares its pixels rather than keeping a converted copy beside them.
QImage forPixmap(QImage picture);

/// The pixels `part` of the picture scaled to `pixels`, made of the picture's pixels that land in them alone, smoothly.
QImage scaledPart(const QImage& picture, const QSize& pixels, const QRect& part);
/// The picture as the fitting makes it.
QImage fitted(const QImage& picture, const Fitting& fitting);

// Both are empty when the picture cannot be encoded.
/// The quality runs from 0 to 1. What is transparent becomes white.
QByteArray jpeg(const QImage& picture, double quality);
QByteArray png(const QImage& picture);

/// A checksum of the pixels (zlib's CRC-32), by which a picture kept in a file that may have been written in part or
/// damaged since is told from the one written.
quint32 checksum(const QImage& picture);

} // namespace imageCodec
