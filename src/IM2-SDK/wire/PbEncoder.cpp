/*
 * Puts a body behind its varint length, the form that PbDecoder cuts apart.
 */
#include "IM2-SDK/wire/PbEncoder.h"

QByteArray PbEncoder::encodeVarint(qint32 value)
{
    QByteArray bytes;
    // 300 becomes 0xAC 0x02: the high bit marks that more bytes follow.
    for (; value > 0x7f; value >>= 7)
        bytes += char(0x80 | (value & 0x7f));
    return bytes + char(value);
}

QByteArray PbEncoder::encodeData(const QByteArray& body)
{
    return encodeVarint(qint32(body.size())) + body;
}
