/*
 * Buffers received bytes and cuts length-prefixed bodies off the front, one per call, until what
 * is left is incomplete or malformed.
 */
#include "IM2-SDK/wire/PbDecoder.h"

#include <limits>

namespace {

constexpr int longestPrefix = 5;
/// A length, and the two bytes of the required message type.
constexpr int smallestFrame = 3;

} // namespace

PbDecoder::Prefix PbDecoder::decodeVarint(const QByteArray& bytes)
{
    qint64 length = 0;
    for (int i = 0; i < longestPrefix; ++i) {
        if (i == bytes.size())
            return {Prefix::Incomplete};
        const auto byte = quint8(bytes[i]);
        // 0xAC 0x02 gives 44 + (2 << 7) = 300. The sum is 64 bits wide, so a fifth byte cannot
        // overflow it.
        length += qint64(byte & 0x7f) << (7 * i);
        if (byte < 0x80 && length <= std::numeric_limits<qint32>::max())
            return {Prefix::Whole, qint32(length), i + 1};
    }
    return {Prefix::Malformed};
}

std::optional<QByteArray> PbDecoder::nextMsgData()
{
    const Prefix prefix = decodeVarint(m_content);
    const qsizetype frameSize = qsizetype(prefix.bytesOfLen) + prefix.length;
    if (m_content.size() < smallestFrame || prefix.state != Prefix::Whole || frameSize > m_content.size())
        return std::nullopt;

    const QByteArray body = m_content.mid(prefix.bytesOfLen, prefix.length);
    // The buffer then starts at the next prefix, so callers can repeat the call until it returns
    // nothing.
    m_content.remove(0, frameSize);
    return body;
}
