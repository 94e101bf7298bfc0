/*
 * Carries one message box entry as plain Qt values.
 */
#pragma once

#include "IM2-SDK/Attachment.h"

#include <QStringList>

namespace im2 {
// Declared with its underlying type so that this header needs no protobuf include.
enum MsgType : int;
}

/// A message out of the message box.
struct QueryMsgData {
    QString msgId;
    QString msgContent;
    im2::MsgType msgType{};
    QString noticeType;
    QString senderName;
    QString sender;
    QStringList receivers;
    QString createTime;
    QString groupId;
    QString context;
    // Held as text but compared as a number when the stored version advances.
    QString version;
    bool isRead = false;
    QString status;
    QList<Attachment> attachments;
    QString extend;
};
