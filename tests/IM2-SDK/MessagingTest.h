#pragma once

#include "IM2-SDK/IMServerCommunicator.h"
#include "IM2-SDK/IMSettings.h"
#include "demo/DemoService.h"
#include "demo/messaging/MessagingServer.h"
#include "platform/NotificationCenter.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

/// A client of its own against the demo's servers, with production's time-outs on a clock that the test moves.
/// Whatever the client reports is noted in `events`.
class MessagingTest : public testing::Test, public IMMessageDelegate {
protected:
    using State = IMServerCommunicator::ConnectState;

    static inline const QString nameService = "/nameservice/getAddrByName";
    static inline const QString syncPath = "/msg_box/syncMsgPb";

    MessagingTest();
    ~MessagingTest() override;

    bool onSyncMessageRecv(const QList<QueryMsgData>& messages) override
    {
        syncs.append(messages);
        return keepsMessages;
    }

    IMSuccess note(const QString& event);
    /// Notes "code message".
    IMFailure noteFailure();
    /// Waits for that many events and takes all there are.
    QStringList takeEvents(int count = 1);

    void startConnecting(int qos = 2);
    /// Connects, waits for the first sync, and forgets all that was noted and received on the way.
    void connectClient();
    /// Leaves the server silent, and waits for the CONN.
    im2::IMMessage connectUnanswered(int qos = 2);
    /// Takes the oldest message that the server has received, waiting for one.
    im2::IMMessage nextAtServer();
    /// Returns when the client has handled all that the server sent, and the server has read all that came before.
    void roundTrip();

    static ChatMsgData chat(const QString& msgId = "m1");

    ManualClock clock;
    demo::DemoService service;
    demo::MessagingServer& server = service.state<demo::MessagingServer>();
    IMSettings settings;
    IMServerCommunicator client;
    QStringList events;
    QList<QList<QueryMsgData>> syncs;
    /// What the observer answers.
    bool keepsMessages = true;

private:
    QObject listener;
};
