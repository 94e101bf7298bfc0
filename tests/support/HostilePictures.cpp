#include "support/HostilePictures.h"

#include "platform/ImageCodec.h"

#include <QFile>
#include <QImage>
#include <QtEndian>

#include <zlib.h>

namespace {

QByteArray chunk(const QByteArray& type, const QByteArray& data, quint32 declaredLength)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(declaredLength, bytes.data());
    const QByteArray typed = type + data;
    QByteArray sum(4, '\0');
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))),
                          sum.data());
    return bytes + typed + sum;
}

/// Red along its length, but for a band of green across the middle and blue in the last part.
QImage thin(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    const int length = std::max(width, height);
    for (int at = 0; at < length; ++at) {
        const QRgb colour = std::abs(at - length / 2) < length / 400 ? qRgb(0, 200, 0)
                            : at < length / 2                        ? qRgb(220, 0, 0)
                                                                     : qRgb(0, 0, 220);
        picture.setPixel(width == 1 ? 0 : at, width == 1 ? at : 0, colour);
    }
    return picture;
}

/// The PNG with `inserted` put right after its header chunk.
QByteArray withChunkAfterHeader(const QByteArray& png, const QByteArray& inserted)
{
    constexpr qsizetype afterHeader = 8 + 12 + 13;
    return png.left(afterHeader) + inserted + png.mid(afterHeader);
}

} // namespace

QList<HostilePicture> hostilePictures()
{
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(qRgb(30, 120, 200));
    const QByteArray smallPng = imageCodec::png(small);

    // Its text chunk says it is 1.6 GB long, in a file of 425 bytes.
    const QByteArray text = QByteArray("Comment\0", 8) + QByteArray(425 - smallPng.size() - 20, 'x');
    const QByteArray declaresGigabytes = withChunkAfterHeader(smallPng, chunk("tEXt", text, 1'600'000'000));

    // The pixel data's chunk says it holds more than the file has left.
    QByteArray overruns = smallPng;
    const qsizetype pixelChunk = overruns.indexOf("IDAT") - 4;
    const quint32 pixelLength = qFromBigEndian<quint32>(overruns.constData() + pixelChunk);
    qToBigEndian<quint32>(pixelLength + 100, overruns.data() + pixelChunk);

    // A JPEG and a GIF whose headers declare 20000 × 20000 pixels.
    QByteArray hugeJpeg = imageCodec::jpeg(small, 0.9);
    const qsizetype frame = hugeJpeg.indexOf("\xff\xc0");
    qToBigEndian<quint16>(20000, hugeJpeg.data() + frame + 5);
    qToBigEndian<quint16>(20000, hugeJpeg.data() + frame + 7);
    QByteArray hugeGif = QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");
    qToLittleEndian<quint16>(20000, hugeGif.data() + 6);
    qToLittleEndian<quint16>(20000, hugeGif.data() + 8);

    return {
        {"a text chunk that declares 1.6 GB", declaresGigabytes, {}},
        {"a chunk that runs past the end", overruns, {}},
        {"cut off in its pixels", smallPng.chopped(20), {}},
        {"a JPEG of 20000 x 20000", hugeJpeg, {}},
        {"a GIF of 20000 x 20000", hugeGif, {}},
        {"1 x 30000", imageCodec::png(thin(1, 30000)), {}},
        {"30000 x 1", imageCodec::png(thin(30000, 1)), {}},
        {"1 x 8000", imageCodec::png(thin(1, 8000)), {1, 8000}},
        {"8000 x 1", imageCodec::png(thin(8000, 1)), {8000, 1}},
        {"a small one", smallPng, {40, 30}},
    };
}

qint64 peakResidentMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong() / 1024;
    }
    return -1;
}
