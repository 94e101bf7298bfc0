/*
 * Runs the client against the demo messaging server and checks both ends: the badge and stored
 * notices in the client, and the handshakes that the server received. Notices arrive
 * asynchronously, so the tests poll for the badge after sending one. The handshake record is
 * shared and emptied by reading, so where a test reads it decides what the next read covers.
 */
#include "app/KWNotice.h"
#include "demo/messaging/MessagingServer.h"
#include "demo/messaging/Notices.h"
#include "support/gui/AppTest.h"

namespace {

class Messaging : public AppTest {
protected:
    /// What the client has told the server, a CONN with its user and push token.
    QStringList takeHandshakes()
    {
        QStringList handshakes;
        // Taking the list leaves it empty, so messages of other types are dropped too.
        for (const im2::IMMessage& message : std::exchange(server.received, {})) {
            // Without a push token the trailing space is trimmed, giving "CONN 500101".
            if (message.msgtype() == im2::CONN)
                handshakes << QString::fromStdString("CONN " + message.sender() + " " + message.iostoken()).trimmed();
            else if (message.msgtype() == im2::DISCONN)
                handshakes << "DISCONN";
        }
        return handshakes;
    }

    bool badgeReaches(int count)
    {
        return waitUntil([count] { return routes().iconBadgeNumber() == count; });
    }

    demo::MessagingServer& server = service.state<demo::MessagingServer>();
};

TEST_F(Messaging, NoticesReachTheBadgeFromSignInToSignOut)
{
    launch();
    signInByClicks();
    EXPECT_EQ(routes().iconBadgeNumber(), demo::sampleNoticeCount);
    demo::sendNotice(service, "明天降温");
    EXPECT_TRUE(badgeReaches(demo::sampleNoticeCount + 1));
    EXPECT_EQ(KWNotice::newestFirst().first().title, "明天降温");

    signOut();
    EXPECT_TRUE(waitUntil([this] { return server.connectionCount() == 0; }));
    signInByClicks(demo::sample::otherParent);
    EXPECT_EQ(KWNotice::count(), 0);
    // Signing out closes the connection without a DISCONN, so just the two sign-ins appear.
    EXPECT_THAT(takeHandshakes(), testing::ElementsAre("CONN 500101", "CONN 500102"));
}

TEST_F(Messaging, OnlyANewPushTokenReconnectsAndNoticesKeepComing)
{
    launchSignedIn();
    // Discards the sign-in's own CONN.
    takeHandshakes();
    // The second pass repeats the same token and must add no handshake; settling gives a wrong
    // reconnect time to show.
    for (int time = 0; time < 2; ++time) {
        app->didRegisterForRemoteNotificationsWithDeviceToken("new");
        settle();
    }
    EXPECT_THAT(takeHandshakes(), testing::ElementsAre("DISCONN", "CONN 500101 new"));

    demo::sendNotice(service, "明天降温");
    EXPECT_TRUE(badgeReaches(demo::sampleNoticeCount + 1));
}

} // namespace
