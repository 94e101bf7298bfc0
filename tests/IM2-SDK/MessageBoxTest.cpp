/*
 * Drives a messaging client against the demo servers and checks which messages of the box are
 * handed out, in what order, and how far the client's version moves. Notices go in through
 * sendNotices. They come out through syncs, which the fixture gathers in syncs, or through query,
 * which notes their versions in events. Both callbacks answer with keepsMessages, and a false
 * answer leaves the version where it was. Faults are set on the service after connecting, because
 * connecting makes a sync of its own that would use them up.
 */
#include "MessagingTest.h"

#include "demo/messaging/Notices.h"

namespace {

const QString queryPath = "/msg_box/queryBoxPb";
const QString deletePath = "/msg_box/deleteByMsgIds";

class MessageBox : public MessagingTest {
protected:
    IMTextFailure noteText()
    {
        return [this](const QString& message) { events << message; };
    }

    /// Notes the versions that come back.
    void query(const MsgRequest& request = {.boxType = "NOTICE"})
    {
        client.pullMessage(
            request,
            [this](const QList<QueryMsgData>& messages) {
                // One reply makes one event, however many messages it holds, so an empty reply
                // still counts, as the event "".
                events << versionsOf(messages);
                return keepsMessages;
            },
            noteText());
    }

    static QString versionsOf(const QList<QueryMsgData>& messages)
    {
        QStringList versions;
        for (const QueryMsgData& message : messages)
            versions << message.version;
        return versions.join(',');
    }

    QList<QueryMsgData> nextSync()
    {
        // A time-out is a failed expectation and an empty list, as ASSERT cannot be used in a
        // function that returns a value. An empty list can also be a real sync that gave nothing.
        EXPECT_TRUE(waitUntil([&] { return !syncs.isEmpty(); }));
        return syncs.isEmpty() ? QList<QueryMsgData>() : syncs.takeFirst();
    }

    /// The samples of another user have taken the versions up to 6.
    void sendNotices(int count)
    {
        while (count-- > 0)
            demo::sendNotice(service, "text", "u1");
    }
};

TEST_F(MessageBox, ContentArrivesWithAllItsFields)
{
    connectClient();
    // The size does not fit in 32 bits, so a field narrowed on the way would fail the comparison
    // of attachments.
    const Attachment picture{"id", "image", "试卷.png", 5'000'000'000, 20, 30, 40};
    // The sender u1 is among the receivers, which brings the message back to this client's own
    // box.
    client.send({"m1", im2::GROUPCHAT, "kind", "CHAT", {"u1", "u2"}, "group", "你好", {picture}, "{}"}, 2, {}, {});

    const QList<QueryMsgData> messages = nextSync();
    ASSERT_EQ(messages.size(), 1);
    const QueryMsgData& message = messages[0];
    EXPECT_EQ(message.msgType, im2::GROUPCHAT);
    // The sender's name and id were not given to send; they are those the fixture passed to
    // setUser.
    EXPECT_THAT((QStringList{message.msgId, message.noticeType, message.senderName, message.sender, message.groupId,
                             message.msgContent, message.extend, message.receivers.join(',')}),
                testing::ElementsAre("m1", "kind", "林晓宇", "u1", "group", "你好", "{}", "u1,u2"));
    EXPECT_EQ(message.attachments, QList{picture});
    EXPECT_EQ(service.lastRequest(syncPath).header("Content-Type"), "application/octet-stream");
}

TEST_F(MessageBox, SyncsRunOneAtATimeFromTheUsersOwnVersion)
{
    sendNotices(2);
    connectClient();
    service.once(syncPath).hang();
    sendNotices(1);
    ASSERT_TRUE(waitUntil([&] { return service.heldCount() == 1; }));
    sendNotices(2);
    // The first sync is still held here. The round trip makes sure that the client has handled
    // what the server sent for both notices before the reply is let go.
    roundTrip();
    service.release();

    EXPECT_EQ(versionsOf(nextSync()), "9");
    // Versions 7 and 8 went with the sync of connecting. Version 9 had a request of its own, and
    // 10 and 11, which came while it ran, share the second one, newest first.
    EXPECT_EQ(versionsOf(nextSync()), "11,10");
    EXPECT_EQ(service.requests(syncPath).size(), 2);
    EXPECT_EQ(client.version(), "11");

    client.setUser("", "u2", "");
    EXPECT_EQ(client.version(), "");
}

TEST_F(MessageBox, MessagesThatCannotBeTakenStayInTheBox)
{
    connectClient();
    settings.canStoreMessages = false;
    sendNotices(1);
    EXPECT_TRUE(nextSync().isEmpty());
    // With storing switched off the observer is still told, with an empty list, but nothing is
    // fetched. Version 7 therefore stays in the box, where the query finds it.
    EXPECT_TRUE(service.requests(syncPath).isEmpty());
    query();
    EXPECT_EQ(takeEvents(), QStringList{"7"});

    settings.canStoreMessages = true;
    service.once(syncPath).answerBytes("<html>", 502);
    sendNotices(1);
    EXPECT_TRUE(nextSync().isEmpty());
    sendNotices(1);
    // Neither the switched-off sync for 7 nor the failed one for 8 moved the version, so this sync
    // brings both along with 9.
    EXPECT_EQ(versionsOf(nextSync()), "9,8,7");
    EXPECT_EQ(client.version(), "9");

    // Those that the observer or the caller did not keep come again.
    keepsMessages = false;
    sendNotices(1);
    EXPECT_EQ(versionsOf(nextSync()), "10");
    query({.fromVersion = "9", .boxType = "NOTICE"});
    EXPECT_EQ(takeEvents(), QStringList{"10"});
    // Version 10 was handed out twice, by sync and by query, and refused both times, so the
    // version is still 9 and the next sync starts with 10 again.
    EXPECT_EQ(client.version(), "9");
    keepsMessages = true;
    sendNotices(1);
    EXPECT_EQ(versionsOf(nextSync()), "11,10");
    EXPECT_EQ(client.version(), "11");
}

TEST_F(MessageBox, RepliesForAUserWhoLeftAreNotHandedOut)
{
    connectClient();
    service.once(syncPath).hang();
    service.once(queryPath).hang();
    sendNotices(1);
    query();
    // Both requests must have reached the service before the user changes, or there would be no
    // late replies to test.
    ASSERT_TRUE(waitUntil([&] { return service.heldCount() == 2; }));
    client.setUser("", "u2", "");
    connectClient();
    service.release();

    // The query still ends, with a failure, while the held sync of u1 ends without a word to the
    // observer.
    EXPECT_EQ(takeEvents(), QStringList{"network is lost"});
    EXPECT_TRUE(syncs.isEmpty());
    EXPECT_EQ(client.version(), "");
    client.setUser("", "u1", "");
    EXPECT_EQ(client.version(), "");
}

TEST_F(MessageBox, QueriesPagesAndDeletes)
{
    sendNotices(4);
    connectClient();
    // Set back from 10, so that the rise caused by the query below can be seen.
    client.setVersion("8");
    client.deleteMessages({"notice-7"}, note("deleted"), noteText());
    EXPECT_EQ(takeEvents(), QStringList{"deleted"});

    query({.isAsc = true, .offset = 1, .size = 2, .boxType = "NOTICE"});
    // The message notice-7 carries version 8, so 7, 9 and 10 are left. Ascending from offset 1
    // skips 7, and size 2 takes 9 and 10.
    EXPECT_EQ(takeEvents(), QStringList{"9,10"});
    EXPECT_EQ(client.version(), "10");
    query({.toVersion = "9", .boxType = "NOTICE"});
    EXPECT_EQ(takeEvents(), QStringList{"9,7"});
    // A query that ends at an older version does not take the client's version back.
    EXPECT_EQ(client.version(), "10");
    EXPECT_EQ(service.lastRequest(queryPath).header("Content-Type"), "multipart/form-data");
}

TEST_F(MessageBox, ReportsFailuresByTheBodyAndNotByTheStatus)
{
    const auto queryThenDelete = [&] {
        query();
        const QStringList first = takeEvents();
        client.deleteMessages({"a"}, note("deleted"), noteText());
        return (first + takeEvents()).join('|');
    };
    const auto answerWith = [&](const char* hex, int status) {
        // The pattern covers the query and the delete alike, so both get the same bytes.
        service.always("/msg_box/:operation").answerBytes(QByteArray::fromHex(hex), status);
        return queryThenDelete();
    };
    EXPECT_EQ(queryThenDelete(), "network is lost|network is lost");
    connectClient();
    EXPECT_EQ(answerWith("0801", 200), "invalid response|invalid response");
    EXPECT_EQ(answerWith("0802 12026e6f", 200), "fail to pull box msg|no");
    // A status of 500 does not matter when the body reads as a success. The empty text before the
    // bar is the query's empty list of versions.
    EXPECT_EQ(answerWith("0801 1200", 500), "|deleted");
}

} // namespace
