/*
 * Feeds messages to KWIMService and checks which KWNotice rows, read marks and versions result.
 * Messages come in either directly, through recordMsgContent and filterMessageWithArray, or
 * through a history pull from the test service, whose callbacks fill one optional flag that the
 * test then waits on. The fixture registers the class and signs in before a test body runs; a pull
 * succeeds only once connectClient has connected the client. Several tests change the account or
 * child midway to show where rows end up.
 */
#include "app/KWIMService.h"
#include "app/KWNotice.h"
#include "demo/messaging/Notices.h"
#include "support/ServiceTest.h"

namespace {

const QString queryPath = "/msg_box/queryBoxPb";

class Notices : public ServiceTest {
protected:
    Notices()
    {
        FMDatabaseManager::registerClasses<KWNotice>();
        signIn();
    }

    void connectClient()
    {
        KWIMService::client().setUser("", center().userId(), "");
        KWIMService::imConnect();
        // A failed wait leaves only this helper, because ASSERT returns from the function it
        // stands in; the calling test goes on.
        ASSERT_TRUE(waitUntil([] { return KWIMService::client().isServerConnected(); }));
    }

    void startPull()
    {
        // Forgets the answer of an earlier pull, which pullSucceeds would otherwise take for this
        // one's.
        isPulled.reset();
        KWIMService::pullHistoryMessageWithSuccessBlock([this] { isPulled = true; }, [this] { isPulled = false; });
    }

    bool pullSucceeds()
    {
        // If neither callback runs, the wait itself fails the test, so a silent pull cannot pass
        // for an expected failure.
        EXPECT_TRUE(waitUntil([this] { return isPulled.has_value(); }));
        return isPulled.value_or(false);
    }

    static QueryMsgData message(const QString& version, const QString& extend = {})
    {
        // The version is put into the JSON without quotes, so it must be a plain number: "99"
        // gives the id "id99" and the time 99.
        return {.msgId = "id" + version,
                .msgContent = R"({"mode": 0, "data": "https://a.example", "time_stamp": )" + version + "}",
                .version = version,
                .extend = extend};
    }

    std::optional<bool> isPulled;
};

TEST_F(Notices, AMessageBecomesOneUnreadRowAndKeepsItsReadMark)
{
    const QueryMsgData message{.msgId = "m1",
                               .msgContent =
                                   R"({"body": "家长会", "title": "unused", "type": "2", "mode": "0", "isRead": true,
                                                 "url": "unused", "data": "a.example", "time_stamp": "1700000000"})",
                               .version = "5"};
    KWIMService::recordMsgContent(message);
    // The title comes from "body" and the address from "data"; "title", "url" and "isRead" in the
    // content are ignored.
    KWNotice notice = KWNotice::objectWithId(1).value();
    EXPECT_THAT((QStringList{notice.noticeId, notice.version, notice.title, notice.type, notice.url, notice.timestamp}),
                testing::ElementsAre("m1", "5", "家长会", "2", "a.example", "1700000000"));
    EXPECT_EQ(KWNotice::unreadCount(), 1);

    notice.isRead = true;
    notice.update();
    // The same message again counts as taken but neither adds a row nor resets the read mark.
    EXPECT_TRUE(KWIMService::filterMessageWithArray({message}));
    EXPECT_EQ(KWNotice::count(), 1);
    EXPECT_EQ(KWNotice::unreadCount(), 0);
}

TEST_F(Notices, OnlyWebPagesForThisDeviceAreStored)
{
    const struct {
        QueryMsgData message;
        bool isTaken;
        bool isStored;
    } cases[] = {{message("1", R"({"accept_device": 1})"), false, false},
                 {message("2", R"({"accept_device": 0})"), true, true},
                 {message("3", R"({"accept_device": "1"})"), true, true},
                 {message("4", "{}"), true, true},
                 {message("5", "[1]"), false, false},
                 {message("6", "not JSON"), false, false},
                 {{.msgId = "other mode", .msgContent = R"({"mode": "3"})"}, true, false},
                 {{.msgId = "chat", .msgContent = "hello"}, true, false}};
    // Messages go in singly because the result speaks for the whole array.
    for (const auto& [message, isTaken, isStored] : cases) {
        SCOPED_TRACE(message.msgId.toStdString());
        EXPECT_EQ(KWIMService::filterMessageWithArray({message}), isTaken);
        EXPECT_EQ(KWNotice::count("where noticeId = ?", {message.msgId}), isStored);
    }
    EXPECT_FALSE(KWIMService::filterMessageWithArray({}));
}

TEST_F(Notices, VersionsAndTimesOrderAsNumbers)
{
    EXPECT_EQ(KWNotice::pullVersion(), "");
    center().setNoticeLatestVersion("500");
    EXPECT_EQ(KWNotice::pullVersion(), "500");

    KWIMService::filterMessageWithArray({message("99"), message("100"), message("9")});
    // Row 1 holds "9", so the batch is written in ascending numeric order; as text, "100" would
    // come first and "99" last.
    EXPECT_EQ(KWNotice::objectWithId(1)->version, "9");
    // A stored row outranks the center's version, even though 500 is larger.
    EXPECT_EQ(KWNotice::pullVersion(), "100");
    EXPECT_EQ(KWNotice::newestFirst().first().timestamp, "100");
}

TEST_F(Notices, AnAccountWithoutAChildStoresNothingWithThePreviousOne)
{
    KWAccount childless;
    childless.userId = "other";
    center().setAccount(childless);
    EXPECT_TRUE(KWIMService::filterMessageWithArray({message("1")}));
    // Signing in again reopens the child's rows, which must not have received the other account's
    // message.
    signIn();
    EXPECT_EQ(KWNotice::count(), 0);
}

TEST_F(Notices, TheHistoryIsPulledOnceAndClearedNoticesStayAway)
{
    startPull();
    EXPECT_FALSE(pullSucceeds());

    connectClient();
    startPull();
    EXPECT_TRUE(pullSucceeds());
    EXPECT_EQ(KWNotice::count(), demo::sampleNoticeCount);

    // Saved before the rows go: an empty table makes pullVersion fall back on this value, and the
    // cleared notices would otherwise be pulled again.
    center().setNoticeLatestVersion(KWNotice::latestVersion());
    KWNotice::removeAll();
    demo::sendNotice(service, "new");
    startPull();
    EXPECT_TRUE(pullSucceeds());
    ASSERT_EQ(KWNotice::count(), 1);
    EXPECT_EQ(KWNotice::newestFirst().first().title, "new");

    center().logout();
    EXPECT_FALSE(KWIMService::client().isServerConnected());
}

TEST_F(Notices, APullThatCannotStoreForItsChildFails)
{
    connectClient();
    service.once(queryPath).hang();
    startPull();
    // The request must have reached the service before the child changes, so that its answer
    // arrives under the wrong child.
    waitUntilHeld(queryPath);
    switchToChild(1);
    service.release();
    EXPECT_FALSE(pullSucceeds());
    EXPECT_EQ(KWNotice::count(), 0);

    // Makes every insert fail, so this pull gets its answer but cannot store it.
    KWNotice::excuteUpdateWithSql(
        "create trigger full before insert on KWNotice begin select raise(fail, 'full'); end");
    startPull();
    EXPECT_FALSE(pullSucceeds());
}

} // namespace
