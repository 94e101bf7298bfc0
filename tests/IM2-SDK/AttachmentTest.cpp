/*
 * Sends attachments to the test service and fetches them back, through the client and through
 * KSManager. The client asks the name service for the storage address before each transfer, while
 * KSManager signs its request from the settings on the device. The helpers turn each outcome into
 * a line of text, so a test compares one string for success and failure alike.
 */
#include "MessagingTest.h"

#include "IM2-SDK/KSManager.h"
#include "platform/Paths.h"

#include <QDir>

namespace {

class Attachments : public MessagingTest {
protected:
    QString upload(const QString& id, const QByteArray& bytes = "bytes")
    {
        client.postAttachment(
            id, bytes, [this](const QString& storedId) { events << "stored " + storedId; }, noteFailure());
        return takeEvents().join('|');
    }

    void startDownload(const QString& id, const IMServerCommunicator::Fields& extraArgs = {})
    {
        client.downloadAttachment(
            id, extraArgs, [this, id](const QByteArray& bytes) { events << id + "=" + QString::fromLatin1(bytes); },
            noteFailure());
    }

    QString download(const QString& id, const IMServerCommunicator::Fields& extraArgs = {})
    {
        startDownload(id, extraArgs);
        return takeEvents().join('|');
    }

    /// The file's path, or the failure's message.
    QString downloadSignedHere(const QString& key)
    {
        const auto noteText = [this](const QString& text) { events << text; };
        KSManager::sharedInstance().getFromKs(key, noteText, noteText);
        return takeEvents().join('|');
    }
};

TEST_F(Attachments, GoUpWithoutAConnectionAndComeBackUnchanged)
{
    QByteArray bytes;
    // The pattern repeats every 251 bytes, which is no power of two, so a block of a usual size
    // that is lost or swapped would show. Latin-1 later maps each byte to one character and loses
    // nothing.
    for (int index = 0; index < 300'000; ++index)
        bytes += char(index % 251);
    const QString id = "图 a&b#/-._~";
    EXPECT_EQ(upload(id, bytes), "stored " + id);
    // The whole id is one path segment: the slash is escaped and the space becomes a plus.
    EXPECT_EQ(service.lastRequest().target, "/%E5%9B%BE+a%26b%23%2F-._~");
    // The upload went through before connecting, but a download needs the connection.
    EXPECT_EQ(download(id), "-5 network is lost");

    connectClient();
    QByteArray announced;
    QObject listener;
    NotificationCenter::observe(IM2_DOWNLOAD_DONE_NOTIFICATION, &listener,
                                [&](const Json& info) { announced = paths::read(info["filePath"].text()); });
    // EXPECT_EQ would print all 300,000 bytes on a mismatch.
    EXPECT_TRUE(download(id, {{"w", "10"}, {"h", "20"}}) == id + "=" + QString::fromLatin1(bytes));
    EXPECT_TRUE(announced == bytes);
    EXPECT_EQ(service.lastRequest(nameService)["attachmentId"], id);
    EXPECT_TRUE(service.lastRequest().target.endsWith("~@base@tag=imgScale&w=10&h=20"));
}

TEST_F(Attachments, OverlappingDownloadsReportToTheirOwnCallers)
{
    upload("a", "first");
    upload("b", "second");
    connectClient();
    service.once("GET /a").hang();
    startDownload("a");
    // The request for "a" must have reached the service before "b" starts, or the two would not
    // overlap in this order.
    ASSERT_TRUE(waitUntil([&] { return service.heldCount() == 1; }));
    EXPECT_EQ(download("b"), "b=second");
    service.release();
    // The answer for "a" comes last and still goes to the callback that asked for it.
    EXPECT_EQ(takeEvents(), QStringList{"a=first"});
}

TEST_F(Attachments, FailuresAreReportedAndLeaveNoFile)
{
    connectClient();
    // Takes the storage address out of the name service's answers, so neither direction can go on.
    service.always(nameService).setMember("ksaddr", QJsonValue::Undefined);
    EXPECT_EQ(upload("a"), "-6 invalid response from nameservice");
    EXPECT_EQ(download("a"), "-6 invalid response from nameservice");
    service.clearFaults();
    // As the last part of a URL path, these ids would name the bucket or what is above it and not
    // an object in it.
    for (const char* bucketItself : {"", ".", ".."}) {
        EXPECT_EQ(upload(bucketItself), "-6 fail to upload normal image");
        EXPECT_EQ(download(bucketItself), "-6 Download failed");
    }
    // The requests so far all went to the name service, so none of the three ids reached the
    // storage.
    EXPECT_EQ(service.requests().size(), service.requests(nameService).size());

    // Even a 201 counts as a failed upload.
    service.once("PUT /a").answerBytes("", 201);
    EXPECT_EQ(upload("a"), "-6 fail to upload normal image");
    // The three faults queue up for the same path, and each download below uses up one: a refusal
    // with a body, an empty 304 and a dropped connection.
    service.once("GET /a").answerBytes("denied", 403);
    service.once("GET /a").answerBytes("", 304);
    service.once("GET /a").drop();
    for (int fault = 0; fault < 3; ++fault)
        EXPECT_EQ(download("a"), "-6 Download failed");
    // Lets work that is still pending finish before the folder is looked at.
    drainEvents();
    EXPECT_TRUE(QDir(KSManager::getTempDir()).isEmpty());
}

TEST_F(Attachments, ADownloadSignedOnTheDeviceStaysInItsFolder)
{
    // The date is part of the request, so the expected headers can be literals only while the
    // clock stands still.
    const ManualClock fixedTime(QDateTime({2026, 12, 7}, {8, 5}, Qt::UTC));
    service.always("GET /:key").answerBytes("picture", 206);
    // Bucket and domain are joined by a dot into the host. The domain is the service's authority
    // without its first four characters, and the bucket puts "127" back in front.
    settings.objectStore = {.bucket = "127", .domain = QUrl(service.url()).authority().mid(4), .accessKeyId = "ID"};
    EXPECT_EQ(downloadSignedHere("../a b"), "Download failed");
    settings.objectStore.secretKey = "secret";
    // A folder now has the name that the file would get, so the file cannot be opened.
    QDir().mkpath(KSManager::getTempDir() + "unwritable");
    EXPECT_EQ(downloadSignedHere("unwritable"), "Download failed");
    // The missing secret and the blocked file were both noticed before anything was sent.
    EXPECT_TRUE(service.requests().isEmpty());

    const QString path = downloadSignedHere("../a b");
    // The escaped slash makes "../a b" a single file name, so the file cannot climb out of the
    // folder.
    EXPECT_EQ(path, paths::documents() + "/testImageDownloadPath/..%2Fa+b");
    EXPECT_EQ(paths::read(path), "picture");
    const demo::Request request = service.lastRequest();
    EXPECT_EQ(request.target, "/..%2Fa+b@base@tag=imgScale&h=200&w=20&m=1&c=1");
    EXPECT_EQ(request.header("Date"), "Mon, 7 Dec 2026 08:05:00 GMT");
    EXPECT_EQ(request.header("Range"), "bytes=0-");
    EXPECT_EQ(request.header("Authorization"), "KSS ID:ip5DxIs97PCrOMa8B185tylgZ28=");
}

} // namespace
