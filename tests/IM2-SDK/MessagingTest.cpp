/*
 * Sets up a client for user u1 against the demo servers and gives the tests the steps they share:
 * connecting, waiting for events, and looking at what the server received. Callbacks and
 * notifications add to events, which takeEvents empties. A failed ASSERT in a void helper returns
 * from that helper only, and the test goes on.
 */
#include "MessagingTest.h"

MessagingTest::MessagingTest()
    : settings{.nameServiceUrl = service.url(),
               .tcpConnectTimeout = 5s,
               .connect = {5s, 2},
               .disconnectTimeout = 5s,
               .content = {5s, 1},
               .pingInterval = 60s,
               .ping = {5s, 1},
               .canStoreMessages = true}
{
    // The settings are read through the member at each call, so a test can change them after
    // construction. The destructor must take this source away, as it holds the fixture's address.
    IMSettings::setSource([this] { return settings; });
    client.setUser("林晓宇", "u1", "device");
    NotificationCenter::observe(IM2_DISCONNECT_NOTIFICATION, &listener, [this] { events << "dropped"; });
    NotificationCenter::observe(IM2_USER_KICKOFF_NOTIFICATION, &listener, [this] { events << "kicked off"; });
}

MessagingTest::~MessagingTest()
{
    IMSettings::setSource({});
}

IMSuccess MessagingTest::note(const QString& event)
{
    return [this, event] { events << event; };
}

IMFailure MessagingTest::noteFailure()
{
    return [this](int code, const QString& message) { events << QString::number(code) + " " + message; };
}

QStringList MessagingTest::takeEvents(int count)
{
    EXPECT_TRUE(waitUntil([&] { return events.size() >= count; }));
    // Takes events beyond the count too, so a comparison with the expected list also shows surplus
    // ones that have already come.
    return std::exchange(events, {});
}

void MessagingTest::startConnecting(int qos)
{
    client.addObserver(this);
    client.connect("token", server.cookie, qos, note("connected"), noteFailure());
}

void MessagingTest::connectClient()
{
    ASSERT_EQ(client.connectState(), State::Idle);
    // The server may notice the end of an earlier connection later than the client does.
    ASSERT_TRUE(waitUntil([&] { return server.connectionCount() == 0; }));
    server.answers = true;
    // Emptied before connecting, so that the wait below can only be met by a new sync.
    syncs.clear();
    startConnecting();
    ASSERT_EQ(takeEvents(), QStringList{"connected"});
    ASSERT_TRUE(waitUntil([&] { return !syncs.isEmpty(); }));
    syncs.clear();
    server.received.clear();
    service.clearRequests();
}

im2::IMMessage MessagingTest::connectUnanswered(int qos)
{
    server.answers = false;
    startConnecting(qos);
    return nextAtServer();
}

im2::IMMessage MessagingTest::nextAtServer()
{
    EXPECT_TRUE(waitUntil([&] { return !server.received.isEmpty(); }));
    // After a time-out the test gets a default message instead of taking from an empty list.
    return server.received.isEmpty() ? im2::IMMessage() : server.received.takeFirst();
}

void MessagingTest::roundTrip()
{
    bool isAnswered = false;
    ASSERT_TRUE(client.send(chat("marker"), 1, [&] { isAnswered = true; }, {}));
    const auto isMarker = [](const im2::IMMessage& message) { return message.msgid() == "marker"; };
    // Takes the marker out again, so that tests see only their own messages in received.
    ASSERT_TRUE(waitUntil([&] { return server.received.removeIf(isMarker) > 0; }));
    // The client handles this ACK after whatever the server sent earlier, so its callback shows
    // that all of that has been handled.
    server.send(im2::ACK, "marker");
    ASSERT_TRUE(waitUntil([&] { return isAnswered; }));
}

ChatMsgData MessagingTest::chat(const QString& msgId)
{
    return {.msgId = msgId, .msgType = im2::CHAT, .receivers = {"u2"}, .msgContent = "hi"};
}
