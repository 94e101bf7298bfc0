#pragma once

#include <QByteArray>

/// Makes the frames of the socket: a body behind its length.
namespace PbEncoder {

/// Seven bits to a byte, lowest first. The value is not negative.
QByteArray encodeVarint(qint32 value);
QByteArray encodeData(const QByteArray& body);

} // namespace PbEncoder
