#include "platform/ImageCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace imageCodec {
namespace {

QByteArray encode(const QImage& picture, const char* format, int quality = -1)
{
    QBuffer file;
    return picture.save(&file, format, quality) ? file.data() : QByteArray();
}

QImage onWhite(const QImage& picture)
{
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(flat.rect(), picture);
    return flat;
}

/// The format that the bytes begin as, of those that downloads may have; empty for any other.
QByteArray downloadedFormat(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (bytes.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "gif";
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return "webp";
    return {};
}

QImage read(const QByteArray& bytes, const QByteArray& format)
{
    QBuffer source;
    source.setData(bytes);
    QImageReader reader(&source, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    reader.setAutoTransform(true);
    return reader.read();
}

#if defined(__SSE2__)

/// The chunks of a PNG file, each checked against its checksum as it is reached.
class PngChunks {
public:
    explicit PngChunks(const QByteArray& bytes)
        : bytes(bytes)
    {
    }

    /// The next chunk's type, with its data in `data`; empty at the end of the file or at a damaged chunk.
    QByteArrayView next(QByteArrayView& data)
    {
        if (at + 12 > bytes.size())
            return {};
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        if (length > quint32(bytes.size() - at - 12))
            return {};
        const auto* start = reinterpret_cast<const Bytef*>(bytes.constData() + at + 4);
        const quint32 stored = qFromBigEndian<quint32>(bytes.constData() + at + 8 + length);
        if (crc32(crc32(0, nullptr, 0), start, length + 4) != stored)
            return {};
        const QByteArrayView type(bytes.constData() + at + 4, 4);
        data = QByteArrayView(bytes.constData() + at + 8, length);
        at += 12 + length;
        return type;
    }

private:
    const QByteArray& bytes;
    qsizetype at = 8;
};

inline int paeth(int left, int up, int upLeft)
{
    const int toLeft = std::abs(up - upLeft);
    const int toUp = std::abs(left - upLeft);
    const int toUpLeft = std::abs(left + up - 2 * upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return left;
    return toUp <= toUpLeft ? up : upLeft;
}

inline __m128i loadPixel(const uchar* bytes)
{
    quint32 pixel = 0;
    std::memcpy(&pixel, bytes, 4);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(pixel)), _mm_setzero_si128());
}

inline __m128i absolute(__m128i value)
{
    return _mm_max_epi16(value, _mm_sub_epi16(_mm_setzero_si128(), value));
}

inline __m128i either(__m128i mask, __m128i yes, __m128i no)
{
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

/// The Paeth filter undone for pixels of four bytes, the four of a pixel at once in 16-bit lanes.
void unpaeth4(uchar* row, const uchar* above, qsizetype length)
{
    __m128i left = _mm_setzero_si128();
    __m128i upLeft = _mm_setzero_si128();
    for (qsizetype i = 0; i + 4 <= length; i += 4) {
        const __m128i up = loadPixel(above + i);
        const __m128i toLeft = _mm_sub_epi16(up, upLeft);
        const __m128i toUp = _mm_sub_epi16(left, upLeft);
        const __m128i toUpLeft = absolute(_mm_add_epi16(toLeft, toUp));
        const __m128i leftDistance = absolute(toLeft);
        const __m128i upDistance = absolute(toUp);
        const __m128i smallest = _mm_min_epi16(toUpLeft, _mm_min_epi16(leftDistance, upDistance));
        const __m128i predicted = either(_mm_cmpeq_epi16(smallest, leftDistance), left,
                                         either(_mm_cmpeq_epi16(smallest, upDistance), up, upLeft));
        const __m128i pixel = _mm_and_si128(_mm_add_epi16(predicted, loadPixel(row + i)), _mm_set1_epi16(0xff));
        const int packed = _mm_cvtsi128_si32(_mm_packus_epi16(pixel, pixel));
        std::memcpy(row + i, &packed, 4);
        left = pixel;
        upLeft = up;
    }
}

/// Undoes a row's filter in place, given the row above it, unfiltered, or zeros for the first.
bool unfilter(uchar filter, uchar* row, const uchar* above, qsizetype length, int pixelBytes)
{
    switch (filter) {
    case 0:
        return true;
    case 1:
        for (qsizetype i = pixelBytes; i < length; ++i)
            row[i] = uchar(row[i] + row[i - pixelBytes]);
        return true;
    case 2: {
        qsizetype i = 0;
        for (; i + 16 <= length; i += 16) {
            const __m128i sum = _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i)),
                                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), sum);
        }
        for (; i < length; ++i)
            row[i] = uchar(row[i] + above[i]);
        return true;
    }
    case 3:
        for (qsizetype i = 0; i < pixelBytes; ++i)
            row[i] = uchar(row[i] + (above[i] >> 1));
        for (qsizetype i = pixelBytes; i < length; ++i)
            row[i] = uchar(row[i] + ((row[i - pixelBytes] + above[i]) >> 1));
        return true;
    case 4:
        if (pixelBytes == 4)
            return unpaeth4(row, above, length), true;
        for (qsizetype i = 0; i < pixelBytes; ++i)
            row[i] = uchar(row[i] + above[i]);
        for (qsizetype i = pixelBytes; i < length; ++i)
            row[i] = uchar(row[i] + paeth(row[i - pixelBytes], above[i], above[i - pixelBytes]));
        return true;
    default:
        return false;
    }
}

/// A row of RGBA pixels as premultiplied ARGB32, computed as qPremultiply() does, four pixels at a time; false when
/// any of them is not opaque.
bool premultiplied(const uchar* pixels, QRgb* line, qsizetype width)
{
    const __m128i alphaBytes = _mm_set1_epi32(int(0xff000000));
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i rounding = _mm_set1_epi16(0x80);
    const __m128i zero = _mm_setzero_si128();
    __m128i alphaSeen = alphaBytes;
    qsizetype x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i rgba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + 4 * x));
        alphaSeen = _mm_and_si128(alphaSeen, rgba);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(rgba, alphaBytes), alphaBytes)) == 0xffff) {
            // Opaque pixels stay as they are, but for the order of red and blue.
            const __m128i redAndBlue = _mm_andnot_si128(_mm_set1_epi32(int(0xff00ff00)), rgba);
            const __m128i swapped =
                _mm_or_si128(_mm_and_si128(rgba, _mm_set1_epi32(int(0xff00ff00))),
                             _mm_or_si128(_mm_slli_epi32(redAndBlue, 16), _mm_srli_epi32(redAndBlue, 16)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(line + x), swapped);
            continue;
        }
        __m128i halves[2] = {_mm_unpacklo_epi8(rgba, zero), _mm_unpackhi_epi8(rgba, zero)};
        for (__m128i& half : halves) {
            const __m128i alpha =
                _mm_shufflehi_epi16(_mm_shufflelo_epi16(half, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
            const __m128i product = _mm_mullo_epi16(half, alpha);
            __m128i channels =
                _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), rounding), 8);
            channels = either(alphaLanes, half, channels);
            // R, G, B, A in memory become B, G, R, A, which is ARGB32 on a little-endian machine.
            half = _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(line + x), _mm_packus_epi16(halves[0], halves[1]));
    }
    bool isOpaque = _mm_movemask_epi8(_mm_cmpeq_epi32(alphaSeen, alphaBytes)) == 0xffff;
    for (const uchar* pixel = pixels + 4 * x; x < width; ++x, pixel += 4) {
        isOpaque = isOpaque && pixel[3] == 255;
        line[x] = qPremultiply(qRgba(pixel[0], pixel[1], pixel[2], pixel[3]));
    }
    return isOpaque;
}

/// The Adler-32 checksum of zlib's data carried on over `length` more bytes, sixteen at a time.
quint32 adler32(quint32 adler, const uchar* bytes, qsizetype length)
{
    constexpr quint32 modulus = 65521;
    // So many bytes leave the sums below 2^32 before they are reduced.
    constexpr qsizetype span = 5536;
    const __m128i zero = _mm_setzero_si128();
    const __m128i firstWeights = _mm_set_epi16(9, 10, 11, 12, 13, 14, 15, 16);
    const __m128i lastWeights = _mm_set_epi16(1, 2, 3, 4, 5, 6, 7, 8);
    quint64 sum = adler & 0xffff;
    quint64 weighted = adler >> 16;
    while (length > 0) {
        const qsizetype count = std::min(length, span);
        const qsizetype blocks = count / 16;
        __m128i bytesSum = zero;
        __m128i earlierSums = zero;
        __m128i weightedSum = zero;
        for (qsizetype block = 0; block < blocks; ++block) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * block));
            earlierSums = _mm_add_epi32(earlierSums, bytesSum);
            bytesSum = _mm_add_epi32(bytesSum, _mm_sad_epu8(chunk, zero));
            weightedSum = _mm_add_epi32(weightedSum, _mm_madd_epi16(_mm_unpacklo_epi8(chunk, zero), firstWeights));
            weightedSum = _mm_add_epi32(weightedSum, _mm_madd_epi16(_mm_unpackhi_epi8(chunk, zero), lastWeights));
        }
        const auto lanes = [](__m128i value) {
            alignas(16) quint32 lane[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(lane), value);
            return quint64(lane[0]) + lane[1] + lane[2] + lane[3];
        };
        weighted += quint64(blocks) * 16 * sum + 16 * lanes(earlierSums) + lanes(weightedSum);
        sum += lanes(bytesSum);
        for (qsizetype i = blocks * 16; i < count; ++i) {
            sum += bytes[i];
            weighted += sum;
        }
        sum %= modulus;
        weighted %= modulus;
        bytes += count;
        length -= count;
    }
    return quint32(weighted << 16 | sum);
}

/// Inflates the pixel data of a PNG, which its IDAT chunks hold one after the other, a row at a time. The chunks'
/// own checksums guard what is inflated; the checksum of what it inflates to is computed as it goes.
class PngRows {
public:
    PngRows(PngChunks& chunks, QByteArrayView first)
        : chunks(chunks)
    {
        // The zlib header: deflated data, no preset dictionary, and its own check.
        const auto* header = reinterpret_cast<const uchar*>(first.data());
        if (first.size() < 2 || (header[0] & 0x0f) != 8 || (header[0] >> 4) > 7 || (header[1] & 0x20) != 0 ||
            (header[0] * 256 + header[1]) % 31 != 0)
            return;
        isOpen = inflateInit2(&stream, -15) == Z_OK;
        use(first.sliced(2));
    }
    ~PngRows()
    {
        if (isOpen)
            inflateEnd(&stream);
    }

    /// Fills `row` with the next row as it was stored, its filter type first; false when the data ends before it
    /// or is damaged.
    bool next(uchar* row, qsizetype size)
    {
        stream.next_out = row;
        stream.avail_out = uInt(size);
        while (isOpen && stream.avail_out > 0 && !isEnded) {
            if (stream.avail_in == 0 && !useNextChunk())
                return false;
            const int result = inflate(&stream, Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END)
                return false;
            isEnded = result == Z_STREAM_END;
        }
        const qsizetype made = size - stream.avail_out;
        checksum = adler32(checksum, row, made);
        return isOpen && made == size;
    }

    /// Whether the data ends here, its checksum agreeing, with no more of it in this chunk or another.
    bool endsHere()
    {
        uchar extra = 0;
        if (!isOpen || (!isEnded && (next(&extra, 1) || !isEnded)))
            return false;
        QByteArray stored;
        while (stored.size() < 4) {
            if (stream.avail_in == 0 && !useNextChunk())
                return false;
            const uInt taken = std::min(stream.avail_in, uInt(4 - stored.size()));
            stored.append(reinterpret_cast<const char*>(stream.next_in), taken);
            stream.next_in += taken;
            stream.avail_in -= taken;
        }
        return stream.avail_in == 0 && qFromBigEndian<quint32>(stored.constData()) == checksum;
    }

private:
    void use(QByteArrayView data)
    {
        // Inflating only reads what it is given.
        stream.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(data.data()));
        stream.avail_in = uInt(data.size());
    }

    bool useNextChunk()
    {
        QByteArrayView data;
        if (chunks.next(data) != "IDAT")
            return false;
        use(data);
        return true;
    }

    PngChunks& chunks;
    z_stream stream{};
    quint32 checksum = 1;
    bool isOpen = false;
    bool isEnded = false;
};

/// Whether a chunk beside the pixels leaves the picture as they make it: one that a reader may pass over, but for a
/// transparent colour, an orientation and a colour space, or the suggested palette of a picture of RGB pixels.
bool leavesPixels(QByteArrayView type)
{
    static const QByteArrayView changing[] = {"tRNS", "eXIf", "gAMA", "cHRM", "sRGB", "iCCP"};
    const bool isAncillary = !type.isEmpty() && (type.at(0) & 0x20) != 0;
    return (isAncillary && std::find(std::begin(changing), std::end(changing), type) == std::end(changing)) ||
           type == "PLTE";
}

/// A PNG of 8-bit RGB or RGBA pixels, not interlaced and without a transparent colour or an orientation, decoded
/// straight into the form that a pixmap keeps; none for any other file, or a damaged one, which Qt's reader then
/// decodes as it would.
std::optional<QImage> plainPng(const QByteArray& bytes)
{
    if (!bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return std::nullopt;
    PngChunks chunks(bytes);
    QByteArrayView header;
    if (chunks.next(header) != "IHDR" || header.size() != 13)
        return std::nullopt;
    const auto* fields = reinterpret_cast<const uchar*>(header.data());
    const quint32 width = qFromBigEndian<quint32>(fields);
    const quint32 height = qFromBigEndian<quint32>(fields + 4);
    const bool hasAlpha = fields[9] == 6;
    if (width == 0 || height == 0 || width > 0x7fff || height > 0x7fff || fields[8] != 8 ||
        (fields[9] != 2 && fields[9] != 6) || fields[10] != 0 || fields[11] != 0 || fields[12] != 0 ||
        qint64(width) * height * 4 > qint64(QImageReader::allocationLimit()) * 1024 * 1024)
        return std::nullopt;

    QByteArrayView data;
    QByteArrayView type;
    while ((type = chunks.next(data)) != "IDAT") {
        if (!leavesPixels(type))
            return std::nullopt;
    }
    QImage picture(int(width), int(height), hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (picture.isNull())
        return std::nullopt;
    const int pixelBytes = hasAlpha ? 4 : 3;
    const qsizetype rowBytes = qsizetype(width) * pixelBytes;
    // Each row is unfiltered against the one above it, which for the first is zeros.
    QByteArray stored(rowBytes + 1, '\0');
    QByteArray above(rowBytes + 1, '\0');
    PngRows rows(chunks, data);
    bool isOpaque = true;
    for (int y = 0; y < int(height); ++y) {
        auto* row = reinterpret_cast<uchar*>(stored.data());
        if (!rows.next(row, stored.size()) ||
            !unfilter(row[0], row + 1, reinterpret_cast<const uchar*>(above.constData()) + 1, rowBytes, pixelBytes))
            return std::nullopt;
        const uchar* pixel = row + 1;
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        if (hasAlpha) {
            isOpaque = premultiplied(pixel, line, width) && isOpaque;
        } else {
            for (quint32 x = 0; x < width; ++x, pixel += 3)
                line[x] = qRgb(pixel[0], pixel[1], pixel[2]);
        }
        stored.swap(above);
    }
    if (!rows.endsHere())
        return std::nullopt;
    while ((type = chunks.next(data)) != "IEND") {
        if (type == "PLTE" || !leavesPixels(type))
            return std::nullopt;
    }
    if (hasAlpha && isOpaque)
        picture.reinterpretAsFormat(QImage::Format_RGB32);
    return picture;
}

#endif

} // namespace

QImage decode(const QByteArray& bytes)
{
    return read(bytes, {});
}

QImage decodeDownloaded(const QByteArray& bytes)
{
    const QByteArray format = downloadedFormat(bytes);
    return format.isEmpty() ? QImage() : read(bytes, format);
}

QImage decodeDownloadedForPixmap(const QByteArray& bytes)
{
#if defined(__SSE2__)
    if (std::optional<QImage> plain = plainPng(bytes))
        return *plain;
#endif
    return forPixmap(decodeDownloaded(bytes));
}

QImage forPixmap(QImage picture)
{
    if (!picture.hasAlphaChannel()) {
        picture.convertTo(QImage::Format_RGB32);
        return picture;
    }
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        if (std::any_of(line, line + picture.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return picture;
    }
    picture.reinterpretAsFormat(QImage::Format_RGB32);
    return picture;
}

QByteArray jpeg(const QImage& picture, double quality)
{
    return encode(picture.hasAlphaChannel() ? onWhite(picture) : picture, "JPEG", qRound(quality * 100));
}

QByteArray png(const QImage& picture)
{
    return encode(picture, "PNG");
}

quint64 checksum(const QImage& picture)
{
    const uchar* bytes = picture.constBits();
    const qsizetype size = picture.sizeInBytes();
    quint64 sum = 0xcbf29ce484222325ULL ^ quint64(size);
    qsizetype index = 0;
    for (; index + 8 <= size; index += 8) {
        quint64 word = 0;
        std::memcpy(&word, bytes + index, 8);
        sum = (sum ^ word) * 0x100000001b3ULL;
        sum ^= sum >> 29;
    }
    for (; index < size; ++index)
        sum = (sum ^ bytes[index]) * 0x100000001b3ULL;
    return sum;
}

} // namespace imageCodec
