/*
 * Builds the protobuf messages that the client sends and turns stored ones back into plain
 * records, converting text between QString and UTF-8 on the way. Outgoing chat messages, CONN,
 * DISCONN and pings share one base of type, id and sender, to which each kind adds its own fields.
 * Nothing here keeps state or sends; the caller passes the identity in each time and hands the
 * result to the connection or a request.
 */
#include "IM2-SDK/IMMessages.h"

#include "platform/Clock.h"
#include "platform/Uuid.h"

#include <QRandomGenerator>

namespace IMMessages {
namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

bool isContent(im2::MsgType type)
{
    return type == im2::CHAT || type == im2::GROUPCHAT || type == im2::PUBLISH || type == im2::NOTICE;
}

// The sender is the user id. The user's name travels apart from it, in sendername, and only with a
// CONN or content.
im2::IMMessage newMessage(im2::MsgType type, const QString& msgId, const IMIdentity& identity)
{
    im2::IMMessage message;
    message.set_msgtype(type);
    message.set_msgid(msgId.toStdString());
    message.set_sender(identity.userId.toStdString());
    return message;
}

im2::IMMessage aboutDevice(im2::MsgType type, const IMIdentity& identity, int qos)
{
    // A fresh id for each message lets the connection tell the answer to this CONN or DISCONN from
    // any other, as its table is keyed by id.
    im2::IMMessage message = newMessage(type, uuid::create(), identity);
    message.set_deviceid(identity.deviceId.toStdString());
    message.set_iostoken(identity.iOSToken.toStdString());
    message.set_qos(qos);
    return message;
}

im2::AttachmentInfo attachmentInfo(const Attachment& attachment)
{
    im2::AttachmentInfo info;
    info.set_attachmentid(attachment.attachmentId.toStdString());
    info.set_attachmenttype(attachment.attachmentType.toStdString());
    info.set_attachmentname(attachment.attachmentName.toStdString());
    info.set_attachmentsize(attachment.attachmentSize);
    info.set_height(attachment.height);
    info.set_width(attachment.width);
    info.set_duration(attachment.duration);
    return info;
}

QList<Attachment> extractAttachmentsInfo(const google::protobuf::RepeatedPtrField<im2::AttachmentInfo>& infos)
{
    QList<Attachment> attachments;
    for (const im2::AttachmentInfo& info : infos) {
        // The values go to the members of Attachment by position, so they must keep its order.
        // Height, width and duration are all qint32, and swapping two of them would still compile.
        attachments.append({text(info.attachmentid()), text(info.attachmenttype()), text(info.attachmentname()),
                            info.attachmentsize(), info.height(), info.width(), info.duration()});
    }
    return attachments;
}

} // namespace

im2::IMMessage conn(const IMIdentity& identity, int qos)
{
    im2::IMMessage message = aboutDevice(im2::CONN, identity, qos);
    message.set_sendername(identity.userName.toStdString());
    message.set_cookie(identity.cookie.toStdString());
    return message;
}

im2::IMMessage disconn(const IMIdentity& identity, int qos)
{
    return aboutDevice(im2::DISCONN, identity, qos);
}

// No qos is set, since a ping takes no part in the ACK and REC exchanges: the connection knows its
// pong by the id and times it separately.
im2::IMMessage ping(const IMIdentity& identity)
{
    return newMessage(im2::PING, identity.pingMsgId, identity);
}

// A type outside content gives nothing, so a CONN or PING cannot go out by way of a chat message.
// Optional texts are set without a test for emptiness, because a text left out is not the same to
// the server as an empty one. Of the numbers 0 to 9 that bounded(10) yields, 0 and 1 pass, so
// about one message in five gets a timestamp.
std::optional<im2::IMMessage> composeMsg(const IMIdentity& identity, const ChatMsgData& content, int qos)
{
    if (!isContent(content.msgType))
        return std::nullopt;

    im2::IMMessage message = newMessage(content.msgType, content.msgId, identity);
    message.set_noticetype(content.noticeType.toStdString());
    message.set_boxtype(content.boxType.toStdString());
    message.set_groupid(content.groupId.toStdString());
    message.set_sendername(identity.userName.toStdString());
    message.set_msgcontent(content.msgContent.toStdString());
    for (const QString& receiver : content.receivers)
        message.add_receivers(receiver.toStdString());
    for (const Attachment& attachment : content.attachments)
        *message.add_attachments() = attachmentInfo(attachment);
    message.set_qos(qos);
    message.set_extend(content.extend.toStdString());
    // A sample of the messages carries its sending time, by which the servers measure delivery.
    if (QRandomGenerator::global()->bounded(10) < 2)
        message.add_timestamps(Clock::current().now().toMSecsSinceEpoch());
    return message;
}

im2::SyncMsgRequest createSyncMsgRequest(const QString& userId, const QString& fromVersion)
{
    im2::SyncMsgRequest request;
    request.set_receiver(userId.toStdString());
    request.set_fromversion(fromVersion.toStdString());
    // Descending order brings the newest message first, which is the order that onSyncMessageRecv
    // promises its observers.
    request.set_sorttype("desc");
    return request;
}

im2::QueryBoxRequest createQueryBoxRequest(const QString& userId, const MsgRequest& query)
{
    // The direction of the query is the index into this table, so its values have to follow the
    // order here: 0 asks for inbox, 1 for outbox and 2 for all.
    static constexpr const char* queryTypes[] = {"inbox", "outbox", "all"};

    im2::QueryBoxRequest request;
    // A version that the query leaves out is not set at all, unlike the user id and box type
    // below, which are set even when empty.
    if (query.fromVersion)
        request.set_fromversion(query.fromVersion->toStdString());
    if (query.toVersion)
        request.set_toversion(query.toVersion->toStdString());
    request.set_sorttype(query.isAsc ? "asc" : "desc");
    request.set_offset(query.offset);
    request.set_size(query.size);
    request.set_userid(userId.toStdString());
    request.set_boxtype(query.boxType.toStdString());
    request.set_querytype(queryTypes[query.msgDirection]);
    return request;
}

// The named members must stay in the order in which QueryMsgData declares them, or this does not
// compile. A message whose type name is not accepted is still handed on, with ERROR as its type.
QueryMsgData queryMsgData(const im2::MsgData& stored)
{
    QStringList receivers;
    for (const std::string& receiver : stored.receivers())
        receivers << text(receiver);
    return {.msgId = text(stored.msgid()),
            .msgContent = text(stored.msgcontent()),
            .msgType = convertFromString(stored.msgtype()),
            .noticeType = text(stored.noticetype()),
            .senderName = text(stored.sendername()),
            .sender = text(stored.sender()),
            .receivers = receivers,
            .createTime = text(stored.createtime()),
            .groupId = text(stored.groupid()),
            .context = text(stored.context()),
            .version = text(stored.version()),
            .isRead = stored.isread(),
            .status = text(stored.status()),
            .attachments = extractAttachmentsInfo(stored.attachments()),
            .extend = text(stored.extend())};
}

// The conditional covers the whole condition, so the parsed type is used only after a successful
// parse. "CHAT" gives CHAT; "PING" parses too, but is neither content nor LOGOUT and gives ERROR,
// as an unknown name does.
im2::MsgType convertFromString(const std::string& name)
{
    im2::MsgType type{};
    return im2::MsgType_Parse(name, &type) && (isContent(type) || type == im2::LOGOUT) ? type : im2::ERROR;
}

} // namespace IMMessages
