#pragma once

#include "IM2-SDK/Attachment.h"

#include <QStringList>

namespace im2 {
enum MsgType : int;
}

/// A content message to send.
struct ChatMsgData {
    QString msgId;
    /// CHAT, GROUPCHAT, PUBLISH or NOTICE.
    im2::MsgType msgType{};
    QString noticeType;
    QString boxType;
    QStringList receivers;
    QString groupId;
    QString msgContent;
    QList<Attachment> attachments;
    QString extend;
};
