#pragma once

#include "IM2-SDK/IMServerCommunicator.h"

/// The application's side of the messaging client: it connects it and turns its messages into notices.
namespace KWIMService {

/// The shared client, running on the application's settings.
IMServerCommunicator& client();

void imConnect();
void disconnectIM();

/// Stores the notices that the box has and the current child's database lacks. The box's version moves past them only
/// when they are kept on the disk.
void pullHistoryMessageWithSuccessBlock(IMSuccess success, Callback<> failure);
/// Records the messages that are meant for this device, the last one first. True when there was any. `*stored` is set
/// to whether all that was to be recorded is now in the current child's database, and kept on the disk.
bool filterMessageWithArray(const QList<QueryMsgData>& messages, bool* stored = nullptr);
/// Stores the message if it is a notice with a web page and is not stored yet.
void recordMsgContent(const QueryMsgData& message);

} // namespace KWIMService
