#include "support/HostilePictures.h"

#include "platform/ImageCodec.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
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

/// A zlib stream of `unit` repeated `count` times, made without compressing all of it: after a full flush, deflate
/// starts afresh, so every copy of the unit after the first compresses to the same bytes.
QByteArray zlibOfRepeats(const QByteArray& unit, int count)
{
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const auto deflated = [&](const QByteArray& input, int flush) {
        QByteArray output(int(deflateBound(&stream, uLong(input.size()))) + 64, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
        stream.avail_in = uInt(input.size());
        stream.next_out = reinterpret_cast<Bytef*>(output.data());
        stream.avail_out = uInt(output.size());
        deflate(&stream, flush);
        output.truncate(output.size() - qsizetype(stream.avail_out));
        return output;
    };
    const QByteArray first = deflated(unit, Z_FULL_FLUSH);
    const QByteArray copy = deflated(unit, Z_FULL_FLUSH);
    QByteArray tail = deflated({}, Z_FINISH);
    deflateEnd(&stream);

    const uLong unitSum =
        adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(unit.constData()), uInt(unit.size()));
    uLong sum = unitSum;
    for (int copied = 1; copied < count; ++copied)
        sum = adler32_combine(sum, unitSum, z_off_t(unit.size()));
    qToBigEndian<quint32>(quint32(sum), tail.data() + tail.size() - 4);
    QByteArray whole = first;
    whole.reserve(first.size() + copy.size() * (count - 1) + tail.size());
    for (int copied = 1; copied < count; ++copied)
        whole += copy;
    return whole + tail;
}

/// A PNG of this header whose pixel data is `unit` repeated `count` times, with `extra` chunks before it.
QByteArray png(int width, int height, int bitDepth, int colourType, const QByteArray& unit, int count,
               const QByteArray& extra = {})
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    header[8] = char(bitDepth);
    header[9] = char(colourType);
    const QByteArray data = zlibOfRepeats(unit, count);
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header, 13) + extra + chunk("IDAT", data, quint32(data.size())) +
           chunk("IEND", {}, 0);
}

QByteArray compressedText(int inflatedSize)
{
    QByteArray text("Comment\0\0", 9);
    return text + zlibOfRepeats(QByteArray(inflatedSize / 8, 'x'), 8);
}

/// A progressive JPEG followed by `count` empty scans of 11 bytes, each of which its decoder walks over every block.
QByteArray withEmptyScans(int count)
{
    QImage grey(2000, 2000, QImage::Format_Grayscale8);
    grey.fill(128);
    QBuffer file;
    QImageWriter writer(&file, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(grey);
    QByteArray bytes = file.data();
    bytes.chop(2);
    const QByteArray emptyScan("\xff\xda\x00\x08\x01\x01\x00\x01\x3f\x10\x00", 11);
    for (int scan = 0; scan < count; ++scan)
        bytes += emptyScan;
    return bytes + "\xff\xd9";
}

QByteArray encoded(const QImage& picture, const char* format)
{
    QBuffer file;
    picture.save(&file, format);
    return file.data();
}

/// A GIF of one pixel on a logical screen of this size.
QByteArray gifOnScreen(quint16 width, quint16 height)
{
    QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");
    qToLittleEndian<quint16>(width, gif.data() + 6);
    qToLittleEndian<quint16>(height, gif.data() + 8);
    return gif;
}

} // namespace

namespace {

QList<HostilePicture> makeHostilePictures()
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
    const QByteArray hugeGif = gifOnScreen(20000, 20000);

    // Files that cost far more to decode than their bytes show.
    const QByteArray eightMegabytes = compressedText(8'000'000);
    const QByteArray manyTexts = chunk("zTXt", eightMegabytes, quint32(eightMegabytes.size())).repeated(1000);
    QByteArray fewTexts;
    for (int text = 0; text < 4; ++text)
        fewTexts += chunk("iTXt", QByteArray("XML:com.adobe.xmp\0\0\0\0\0", 22) + QByteArray(2000, 'x'), 2022);
    // Rows of 16-bit red, opaque.
    QByteArray deepRow(1 + 8192 * 8, '\0');
    for (int x = 0; x < 8192; ++x) {
        deepRow[1 + x * 8] = char(0xdc);
        deepRow[1 + x * 8 + 6] = deepRow[1 + x * 8 + 7] = char(0xff);
    }
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(qRgb(200, 120, 40));
    const QByteArray svgBomb =
        "<svg xmlns='http://www.w3.org/2000/svg' width='8000' height='8000'>" +
        QByteArray("<circle cx='4000' cy='4000' r='3999' fill='red' opacity='0.5'/>").repeated(100000) + "</svg>";
    QImage tiny(2, 2, QImage::Format_RGB32);
    tiny.fill(Qt::red);
    QByteArray hugeBmp = encoded(tiny, "BMP");
    qToLittleEndian<qint32>(60000, hugeBmp.data() + 18);
    qToLittleEndian<qint32>(60000, hugeBmp.data() + 22);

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
        {"a GIF whose screen is 8192 x 4096", gifOnScreen(8192, 4096), {}},
        {"a GIF whose screen is 65535 x 512", gifOnScreen(65535, 512), {}},
        {"a JPEG of 20000 empty scans", withEmptyScans(20000), {}},
        {"a progressive JPEG", withEmptyScans(0), {2000, 2000}},
        {"a PNG of 1000 zTXt of 8 MB", withChunkAfterHeader(smallPng, manyTexts), {}},
        {"a PNG with an XMP packet", withChunkAfterHeader(smallPng, fewTexts), {40, 30}},
        {"an IDAT that inflates to 1 GiB", png(100, 100, 8, 0, QByteArray(4 * 1024 * 1024, '\0'), 256), {}},
        {"a 16-bit PNG of 8192 x 3051", png(8192, 3051, 16, 6, deepRow, 3051), {8192, 3051}},
        {"a JPEG photo", imageCodec::jpeg(photo, 0.8), {640, 480}},
        {"an SVG of 100000 circles", svgBomb, {}},
        {"a BMP of 60000 x 60000", hugeBmp, {}},
        {"an ICO", encoded(tiny, "ICO"), {}},
        {"a CUR", encoded(tiny, "CUR"), {}},
        {"a PBM", encoded(tiny, "PBM"), {}},
        {"a PGM", encoded(tiny, "PGM"), {}},
        {"a PPM of 60000 x 60000", "P6 60000 60000 255\n" + QByteArray(64, '\0'), {}},
        {"an XBM", encoded(tiny, "XBM"), {}},
        {"an XPM of 60000 x 60000", "/* XPM */\nstatic char* x[] = {\"60000 60000 1 1\", \"a c #ff0000\"};\n", {}},
    };
}

} // namespace

QList<HostilePicture> hostilePictures()
{
    static const QList<HostilePicture> pictures = makeHostilePictures();
    return pictures;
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
