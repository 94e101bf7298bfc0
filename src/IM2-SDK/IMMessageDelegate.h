#pragma once

#include "IM2-SDK/QueryMsgData.h"

/// An observer of the messaging client. Every closing of the connection removes it.
class IMMessageDelegate {
public:
    /// The outcome of one sync, newest first; it may be empty.
    virtual void onSyncMessageRecv(const QList<QueryMsgData>& messages) = 0;

protected:
    ~IMMessageDelegate() = default;
};
