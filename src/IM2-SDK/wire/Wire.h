#pragma once

#include "IM2-SDK/wire/ImPbmsg.pb.h"
#include "IM2-SDK/wire/MsgboxPbmsg.pb.h"

#include <QByteArray>

#include <optional>

namespace im2 {

/// The message must have its required fields.
inline QByteArray serialized(const google::protobuf::MessageLite& message)
{
    return QByteArray::fromStdString(message.SerializeAsString());
}

/// A whole, valid message or none.
template<class Message>
std::optional<Message> parseMsg(const QByteArray& bytes)
{
    Message message;
    if (!message.ParsePartialFromArray(bytes.constData(), int(bytes.size())) || !message.IsInitialized())
        return std::nullopt;
    return message;
}

} // namespace im2
