/*
 * Drives the client's connection against a test server, from the three lookups and the CONN
 * handshake to each way of ending. Time moves only by clock.advance, so retries and pings come at
 * exact seconds. Callbacks and notices are gathered as texts in events; takeEvents also clears
 * them, while a direct look at events shows that nothing more has come. With server.answers off, a
 * test plays the server itself and sends each acknowledgement by hand.
 */
#include "MessagingTest.h"

#include "IM2-SDK/wire/PbEncoder.h"

namespace {

using Connection = MessagingTest;

demo::Response found(const QString& address)
{
    return demo::json({{"code", "1"}, {"data", address}});
}

TEST_F(Connection, LooksUpThreeServicesThenShakesHands)
{
    client.setUser("林晓宇", "a&b #c", "device");
    startConnecting();
    // The second call joins an attempt that is already running: one "connected" is reported and
    // three lookups are made in all.
    startConnecting();
    EXPECT_EQ(takeEvents(), QStringList{"connected"});

    const QList<demo::Request> lookups = service.requests(nameService);
    ASSERT_EQ(lookups.size(), 3);
    EXPECT_EQ(lookups[0]["name"], "Addressbook");
    EXPECT_EQ(lookups[1]["name"], "Msgbox");
    EXPECT_EQ(lookups[2].target, nameService + "?name=CMSlave&userId=a%26b%20%23c");

    im2::IMMessage conn = nextAtServer();
    EXPECT_THAT(conn.msgid(), testing::MatchesRegex("[0-9A-F-]{36}"));
    EXPECT_EQ(conn.sendername(), "林晓宇");
    EXPECT_EQ(conn.iostoken(), "token");
    // The REL is the CONN again, under the same id, with another type and no content.
    conn.set_msgtype(im2::REL);
    conn.set_msgcontent("");
    EXPECT_EQ(im2::serialized(nextAtServer()), im2::serialized(conn));
}

TEST_F(Connection, FailsByWhatTheNameServiceSays)
{
    // Answers to the third lookup. A code of 0 fails even with a good address, a missing or blank
    // port counts as no address, and port 1 is well formed but refuses. In the last case the
    // spaces and the third part are ignored. It has to stay last, because each round needs an idle
    // client.
    const std::pair<demo::Response, const char*> cases[] = {
        {demo::json({{"code", 0}, {"data", server.address()}}), "-5 fail to connect to basic service"},
        {found(""), "-5 fail to connect to basic service"},
        {found("127.0.0.1"), "-6 fail to get to cmslave service"},
        {found("127.0.0.1: "), "-6 fail to get to cmslave service"},
        {found("127.0.0.1:port"), "-5 fail to connect to cm slave"},
        {found("127.0.0.1:1"), "-6 fail to connect to server"},
        {found(" " + server.address().replace(':', " : ") + ":ignored"), "connected"},
    };
    for (const auto& [cmslave, event] : cases) {
        ASSERT_EQ(client.connectState(), State::Idle);
        // A plain fault changes nothing: it lets the lookups for Addressbook and Msgbox through,
        // so that the third one gets the case's answer.
        service.once(nameService);
        service.once(nameService);
        service.once(nameService).answer(cmslave);
        startConnecting(1);
        EXPECT_EQ(takeEvents(), QStringList{event});
    }
}

TEST_F(Connection, NeedsAUserAndTheRightCookie)
{
    client.connect("", "wrong", 2, note("connected"), noteFailure());
    EXPECT_EQ(takeEvents(), QStringList{"-1 cookie invalid"});
    EXPECT_EQ(client.connectState(), State::Idle);

    client.setUser("", "", "");
    startConnecting();
    // The failure is already noted when startConnecting returns.
    EXPECT_EQ(events, QStringList{"-5 fail to connect to basic service"});
}

TEST_F(Connection, AnUnansweredConnIsWrittenFourTimesAndLeavesTheClientIdle)
{
    connectUnanswered();
    // The CONN is written every 5 seconds and given up after the fourth wait, at 20 seconds.
    clock.advance(19s);
    EXPECT_TRUE(events.isEmpty());
    clock.advance(1s);
    ASSERT_TRUE(waitUntil([&] { return server.connectionCount() == 0; }));
    // connectUnanswered has already taken the first of the four writes.
    EXPECT_EQ(server.received.size(), 3);
    EXPECT_EQ(takeEvents(), QStringList{"-5 connect failed"});
    connectClient();
}

TEST_F(Connection, ARepeatedRecStillLeadsToConnectingAndClosing)
{
    const auto answerTwice = [&](const std::string& msgId) {
        for (int round = 0; round < 2; ++round) {
            server.send(im2::REC, msgId);
            // A repeated REC may mean that the REL was lost, so it is answered with a REL each
            // time.
            EXPECT_EQ(nextAtServer().msgtype(), im2::REL);
        }
        server.send(im2::COMP, msgId);
    };
    answerTwice(connectUnanswered().msgid());
    EXPECT_EQ(takeEvents(), QStringList{"connected"});

    // The goodbye at level 2 runs through the same REC, REL and COMP as the CONN.
    client.disconnect(2, note("closed"));
    answerTwice(nextAtServer().msgid());
    EXPECT_EQ(takeEvents(), QStringList{"closed"});
}

TEST_F(Connection, ContentIsCheckedBeforeItIsWritten)
{
    // Breaks every rule at once. Each step below mends one thing and so brings out the next check:
    // connection, length, id, then type.
    ChatMsgData content{.msgType = im2::PING, .msgContent = QString(5001, 'x')};
    const auto send = [&] { return client.send(content, 1, note("sent"), noteFailure()); };
    const auto refusal = [&] { return send() ? "written" : takeEvents().join('|'); };

    EXPECT_EQ(refusal(), "-5 network is lost");
    connectClient();
    EXPECT_EQ(refusal(), "-2 发送内容过长");
    // Leaves 5000 characters, the longest content that is let through.
    content.msgContent.chop(1);
    EXPECT_EQ(refusal(), "-3 no msg id provided");
    content.msgId = "m1";
    EXPECT_EQ(refusal(), "-7 fail to compose msg");
    content.msgType = im2::PUBLISH;
    EXPECT_TRUE(send());
    EXPECT_EQ(takeEvents(), QStringList{"sent"});
}

TEST_F(Connection, ContentAndItsRelShareThreeTries)
{
    connectClient();
    server.answers = false;
    // At level 0 the content is written once and its callback never hears of it, neither here nor
    // when the socket closes.
    client.send(chat("quiet"), 0, note("quiet sent"), noteFailure());
    client.send(chat(), 2, note("sent"), noteFailure());
    clock.advance(5s);
    // A COMP for an unknown id must not touch the content that is waiting.
    server.send(im2::COMP, "unknown");
    server.send(im2::REC, "m1");
    roundTrip();
    clock.advance(9s);
    EXPECT_TRUE(events.isEmpty());
    clock.advance(1s);
    roundTrip();

    QList<int> types;
    for (const im2::IMMessage& message : server.received)
        types << message.msgtype();
    // The first CHAT is the quiet one. "m1" goes out at 0 and 5 seconds as CHAT, then at once as
    // REL to answer the REC, and at 10 seconds as REL again. It fails at 15, so the REC has not
    // won it any more time.
    EXPECT_THAT(types, testing::ElementsAre(im2::CHAT, im2::CHAT, im2::CHAT, im2::REL, im2::REL));
    client.disconnectSocket();
    EXPECT_EQ(events, QStringList{"-4 send content failed"});
}

TEST_F(Connection, RepeatedAndMisplacedAcknowledgementsReportNothingMore)
{
    connectClient();
    server.answers = false;
    client.send(chat("once"), 1, note("once"), noteFailure());
    client.send(chat("stalled"), 2, note("stalled"), noteFailure());
    // "once" waits for an ACK and gets two. "stalled" waits for a REC, so an ACK is out of place
    // for it.
    for (const char* msgId : {"once", "once", "stalled"})
        server.send(im2::ACK, msgId);
    roundTrip();
    // Long enough for all retries, yet short of the 60 seconds after which a ping would be counted
    // below.
    clock.advance(50s);
    roundTrip();
    EXPECT_EQ(events, QStringList{"once"});
    // The misplaced ACK stops the repeats as well, though neither callback is called for
    // "stalled".
    EXPECT_EQ(server.received.size(), 2);
}

TEST_F(Connection, AStreamCutAnywhereOnTheSocketGivesTheSameMessages)
{
    const auto frame = [](im2::MsgType type, const std::string& msgId = {}) {
        im2::IMMessage message;
        message.set_msgtype(type);
        message.set_msgid(msgId);
        return PbEncoder::encodeData(im2::serialized(message));
    };
    const QByteArray stream = frame(im2::ACK, "a") + frame(im2::ACTIVE) + frame(im2::ACK, "b");
    connectClient();
    server.answers = false;
    // Tries each place between two bytes, inside a length as well as inside a message.
    for (int cut = 1; cut < stream.size(); ++cut) {
        SCOPED_TRACE(cut);
        client.send(chat("a"), 1, note("a"), noteFailure());
        client.send(chat("b"), 1, note("b"), noteFailure());
        server.sendBytes(stream.left(cut));
        // Gives the client time to read the first piece alone; otherwise both could arrive as one.
        for (int step = 0; step < 3; ++step)
            drainEvents();
        server.sendBytes(stream.mid(cut));
        EXPECT_EQ(takeEvents(2), (QStringList{"a", "b"}));
        ASSERT_TRUE(waitUntil([&] { return !syncs.isEmpty(); }));
        // The ACTIVE in the middle asks for one sync. The list is emptied for the next round.
        EXPECT_EQ(std::exchange(syncs, {}).size(), 1);
        ASSERT_TRUE(client.isServerConnected());
    }
}

TEST_F(Connection, PingsKeepItAliveUntilThreeGoUnanswered)
{
    connectClient();
    server.answers = false;
    clock.advance(60s);
    const im2::IMMessage ping = nextAtServer();
    EXPECT_EQ(ping.msgtype(), im2::PING);
    server.send(im2::PONG, ping.msgid());
    roundTrip();

    clock.advance(60s);
    // Only a PONG with the ping's own id counts, so this one does not stop the retries.
    server.send(im2::PONG, "another");
    roundTrip();
    // The ping goes out at 0, 5 and 10 seconds, and the connection is given up at 15.
    clock.advance(14s);
    EXPECT_TRUE(client.isServerConnected());
    clock.advance(1s);
    EXPECT_EQ(takeEvents(), QStringList{"dropped"});
    ASSERT_TRUE(waitUntil([&] { return server.connectionCount() == 0; }));
    ASSERT_EQ(server.received.size(), 3);
    // A connection uses one id for all its pings.
    EXPECT_EQ(server.received.last().msgid(), ping.msgid());
}

TEST_F(Connection, EveryEndingFailsWaitingContentAndLeavesNothingForTheNextConnection)
{
    // The first ending closes the connection in the middle of a message. The next two only send
    // bytes, and the client itself gives up. The last three are its own goodbyes: level 0 needs no
    // answer, level 1 stops waiting after 5 seconds, and a LOGOUT during level 2 is reported as
    // "closed", not as "kicked off".
    const std::pair<std::function<void()>, const char*> endings[] = {
        {[&] { server.sendBytes("\x20half"), server.dropConnections(); }, "dropped"},
        {[&] { server.sendBytes("\x03\xff\xff\xff\x02\x08\x0d"); }, "dropped"},
        {[&] { server.sendBytes("\xff\xff\xff\xff\xff"); }, "dropped"},
        {[&] { server.send(im2::ERROR, "m1", -1); }, "dropped"},
        {[&] { server.send(im2::LOGOUT); }, "kicked off"},
        {[&] { client.disconnect(0, note("closed")); }, "closed"},
        {[&] { client.disconnect(1, note("closed")), clock.advance(5s); }, "closed"},
        {[&] { client.disconnect(2, note("closed")), server.send(im2::LOGOUT); }, "closed"},
    };
    connectClient();
    for (const auto& [end, event] : endings) {
        server.answers = false;
        client.send(chat(), 1, note("sent"), noteFailure());
        // Makes sure that the content has been written and is waiting when the connection ends.
        nextAtServer();
        end();
        // The waiting content fails before the ending itself is reported.
        EXPECT_EQ(takeEvents(2), (QStringList{"-4 send content failed", event}));
        EXPECT_TRUE(client.getObserverArray().isEmpty());

        connectClient();
        // Goes past each retry limit but stops short of the first ping, so whatever is written now
        // would be left over from the old connection.
        clock.advance(30s);
        roundTrip();
        EXPECT_TRUE(server.received.isEmpty());
    }
}

TEST_F(Connection, ADisconnectsCallbackCanConnectAgain)
{
    for (const int qos : {0, 1, 2}) {
        connectClient();
        // The callback runs when the old connection has been cleared away; otherwise
        // startConnecting would find the client busy.
        client.disconnect(qos, [&] { startConnecting(); });
        EXPECT_EQ(nextAtServer().msgtype(), im2::DISCONN);
        EXPECT_EQ(takeEvents(), QStringList{"connected"});
        client.disconnectSocket();
    }
}

TEST_F(Connection, ASignOutInAnyStateLeavesTheClientIdleAndSilent)
{
    // Idle, waiting for a lookup, waiting for the handshake, connected, and in the middle of a
    // goodbye. The callback of that goodbye must not run after the sign-out.
    const std::function<void()> states[] = {
        [] {},
        [&] {
            service.once(nameService).hang();
            startConnecting();
            ASSERT_TRUE(waitUntil([&] { return service.heldCount() == 1; }));
        },
        [&] { connectUnanswered(); },
        [&] { connectClient(); },
        [&] { connectClient(), client.disconnect(2, note("would connect again")); },
    };
    for (const auto& reachState : states) {
        reachState();
        client.disconnectSocket();
        // The held lookup is answered only now, when the client has given up the attempt, and must
        // not revive it.
        service.release();
        // Would set off any timer that is still running.
        clock.advance(10min);

        connectClient();
        EXPECT_EQ(server.connectionCount(), 1);
        server.send(im2::LOGOUT);
        // Nothing but this may be left in the events, so the state before the sign-out has
        // reported nothing late.
        EXPECT_EQ(takeEvents(), QStringList{"kicked off"});
    }
}

TEST_F(Connection, AnotherUserGetsAConnectionAndAPingOfTheirOwn)
{
    connectClient();
    clock.advance(60s);
    const std::string firstPing = nextAtServer().msgid();
    // The user id is the same and only the name differs, so the connection stays.
    client.setUser("renamed", "u1", "device");
    EXPECT_TRUE(client.isServerConnected());

    // Another id calls for a new connection, and its ping carries the new sender and a new id.
    client.setUser("other", "u2", "device");
    connectClient();
    clock.advance(60s);
    const im2::IMMessage ping = nextAtServer();
    EXPECT_EQ(ping.sender(), "u2");
    EXPECT_NE(ping.msgid(), firstPing);
}

} // namespace
