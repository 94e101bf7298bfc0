#pragma once

#include "IM2-SDK/QueryMsgData.h"

/// An observer of the messaging client. Every closing of the connection removes it.
class IMMessageDelegate {
public:
    /// The outcome of one sync, newest first; it may be empty. Answers whether the messages are kept: the stored
    /// version moves past them only when every observer has kept them, and else the next sync brings them again.
    virtual bool onSyncMessageRecv(const QList<QueryMsgData>& messages) = 0;

protected:
    ~IMMessageDelegate() = default;
};
