#pragma once

#include "IM2-SDK/ChatMsgData.h"
#include "IM2-SDK/IMIdentity.h"
#include "IM2-SDK/MsgRequest.h"
#include "IM2-SDK/QueryMsgData.h"
#include "IM2-SDK/wire/Wire.h"

/// Between the client's plain records and the wire messages. The server expects every text that a kind of message
/// has to be present, even when it is empty.
namespace IMMessages {

im2::IMMessage conn(const IMIdentity& identity, int qos);
im2::IMMessage disconn(const IMIdentity& identity, int qos);
im2::IMMessage ping(const IMIdentity& identity);
/// Nothing unless the type is one of content.
std::optional<im2::IMMessage> composeMsg(const IMIdentity& identity, const ChatMsgData& content, int qos);

im2::SyncMsgRequest createSyncMsgRequest(const QString& userId, const QString& fromVersion);
im2::QueryBoxRequest createQueryBoxRequest(const QString& userId, const MsgRequest& query);

QueryMsgData queryMsgData(const im2::MsgData& stored);
/// ERROR for anything but the name of a content type or "LOGOUT".
im2::MsgType convertFromString(const std::string& name);

} // namespace IMMessages
