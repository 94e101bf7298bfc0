#pragma once

#include <QByteArray>

#include <optional>

/// Cuts the bytes received on the socket back into the bodies of their frames.
class PbDecoder {
public:
    struct Prefix {
        enum State { Incomplete, Whole, Malformed };

        State state = Incomplete;
        qint32 length = 0;
        int bytesOfLen = 0;
    };

    /// Reads the length at the start of the bytes. It is malformed beyond five bytes or 31 bits.
    static Prefix decodeVarint(const QByteArray& bytes);

    void appendData(const QByteArray& bytes) { m_content += bytes; }
    /// Takes the first whole frame out of the buffer.
    std::optional<QByteArray> nextMsgData();
    /// Whether the stream has reached a prefix after which no frame can ever be found.
    bool isMalformed() const { return decodeVarint(m_content).state == Prefix::Malformed; }

    const QByteArray& content() const { return m_content; }

private:
    QByteArray m_content;
};
