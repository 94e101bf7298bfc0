/*
 * Runs an image cache against a demo service and checks what it downloads, keeps on disk and
 * reports. A test sets the reply for a path, asks the cache for the picture and waits until the
 * callback has run, because answers arrive later. A second cache on the same folder plays a later
 * run of the program, and the service's request count shows whether a picture was downloaded
 * again. A null image stands for failure throughout.
 */
#include "demo/DemoService.h"
#include "platform/ImageCodec.h"
#include "platform/ImagePrefetcher.h"
#include "platform/Paths.h"
#include "platform/PictureDownload.h"
#include "support/Testing.h"

#include <QBuffer>
#include <QFile>
#include <QPixmap>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class ImageCacheTest : public testing::Test {
protected:
    ImageCacheTest()
    {
        // The fallback for any sheet: the tests meet this 20 by 15 drawing as 40 by 30 pixels. A
        // reply set for one path with once or always goes before it, and after a used-up once this
        // one answers again.
        service.forAnyone("GET /sheets/:name", [](demo::Call&) {
            return demo::picture(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="15"/>)");
        });
    }

    QString sheet(const QString& name) const { return service.url("/sheets/" + name); }

    // Turns the asynchronous load into a call that returns the picture. A failed load and a wait
    // that runs out both return a null image, but only the second also fails the expectation here.
    QImage fetch(ImageCache& from, const QString& address)
    {
        // Empty until the callback runs, which keeps "no answer yet" apart from the null image
        // that reports a failure.
        std::optional<QImage> result;
        from.load(address, &owner, [&](const QImage& image) { result = image; });
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        return result.value_or(QImage());
    }

    demo::DemoService service;
    // Has to stand before the cache, which is initialised from it: members are built in the order
    // of their declaration.
    const QString folder = paths::caches() + "/images";
    ImageCache cache{folder};
    QObject owner;
};

TEST_F(ImageCacheTest, DownloadsOnceAndServesLaterRunsFromDiskUntilCleared)
{
    const QString address = sheet("第 1 题%2B.png");
    QSize alongside;
    // Nothing waits here, so fetch asks for the same address straight after. Both callbacks must
    // be answered, and the request count below allows one download for the two.
    cache.load(address, &owner, [&](const QImage& image) { alongside = image.size(); });
    EXPECT_EQ(fetch(cache, address).size(), QSize(40, 30));
    EXPECT_EQ(alongside, QSize(40, 30));
    // The space and the Chinese characters are percent-encoded, while the escape already in the
    // address stays %2B and does not become %252B.
    EXPECT_EQ(service.lastRequest().target, "/sheets/%E7%AC%AC%201%20%E9%A2%98%2B.png");
    EXPECT_FALSE(cache.imageInMemory(address).isNull());
    EXPECT_FALSE(QFile::permissions(folder) &
                 (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));

    ImageCache nextRun(folder);
    EXPECT_EQ(fetch(nextRun, address).size(), QSize(40, 30));
    EXPECT_EQ(service.requests().size(), 1);
    EXPECT_GT(nextRun.diskSize(), 0);

    bool cleared = false;
    // Clearing ends later and says so through its callback, so the size is read only after that.
    // The fetch that follows shows that a cleared cache stores pictures again.
    nextRun.clearDisk(&owner, [&] { cleared = true; });
    ASSERT_TRUE(waitUntil([&] { return cleared; }));
    EXPECT_EQ(nextRun.diskSize(), 0);
    fetch(nextRun, sheet("next.png"));
    EXPECT_GT(nextRun.diskSize(), 0);
}

TEST_F(ImageCacheTest, GivesNothingForLocalAddressesAndBadRepliesAndKeepsNothingOfThem)
{
    const QString local = paths::home() + "/private.png";
    // A real file lies at the local path, so a null image means that the address was refused and
    // not that nothing was there.
    ASSERT_TRUE(paths::writeAtomically(local, demo::siteFile("/pictures/parent.png").body));
    service.once("/sheets/text").answerBytes("no picture");
    service.once("/sheets/moved").answer({.status = 302, .headers = {{"Location", "file://" + local.toUtf8()}}});

    for (const QString& address :
         {"file://" + local, local, QString(), sheet("text"), sheet("moved"), service.url("/missing.png")})
        EXPECT_TRUE(fetch(cache, address).isNull()) << qPrintable(address);
    EXPECT_EQ(cache.diskSize(), 0);
    // The text reply was good for one request, so the same address now gives the drawing: an
    // earlier failure must not be remembered.
    EXPECT_FALSE(fetch(cache, sheet("text")).isNull());
}

TEST_F(ImageCacheTest, TakesOnlyPngJpegGifAndWebpPicturesUpToTheLimit)
{
    QImage drawn(6, 4, QImage::Format_RGB32);
    drawn.fill(Qt::darkCyan);
    const auto encoded = [&](const char* format) {
        QBuffer file;
        EXPECT_TRUE(drawn.save(&file, format)) << format;
        return file.data();
    };
    // One pixel, as every browser knows it.
    const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");
    QByteArray longPng = imageCodec::png(drawn);
    // Zeros after the end of a PNG do not hinder its decoding, so only the length matters here. A
    // PNG of 100 bytes gets maxBytes - 99 zeros and ends up one byte over the limit; chopped by
    // two, it is one byte under.
    longPng.append(pictureDownload::maxBytes + 1 - longPng.size(), '\0');
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="4"/>)";

    // A null QImage has the size 0 by 0, whereas a default QSize is -1 by -1 and would not match.
    const QSize none(0, 0);
    const std::tuple<const char*, QByteArray, QSize> cases[] = {
        {"png", imageCodec::png(drawn), {6, 4}},
        {"jpeg", imageCodec::jpeg(drawn, 0.9), {6, 4}},
        {"gif", gif, {1, 1}},
        {"png named bmp", imageCodec::png(drawn), {6, 4}},
        {"bmp", encoded("BMP"), none},
        {"bmp named png", encoded("BMP"), none},
        {"ppm", encoded("PPM"), none},
        {"xpm", encoded("XPM"), none},
        {"ico", encoded("ICO"), none},
        {"svg", svg, none},
        {"png over the limit", longPng, none},
        {"png under the limit", longPng.chopped(2), {6, 4}},
    };
    for (const auto& [name, bytes, size] : cases) {
        // Each reply claims to be image/png, and some names claim another format than the bytes
        // have, so the cache can pass these cases only by looking at the bytes.
        service.once("/sheets/" + QString(name)).answerBytes(bytes, 200, "image/png");
        EXPECT_EQ(fetch(cache, sheet(name)).size(), size) << name;
    }

    // The stored size is the sum of the accepted files as they were sent: two PNGs, the JPEG, the
    // GIF and the padded PNG. Refused pictures add nothing.
    const qint64 stored =
        imageCodec::png(drawn).size() * 2 + imageCodec::jpeg(drawn, 0.9).size() + gif.size() + longPng.size() - 2;
    EXPECT_EQ(cache.diskSize(), stored);
    ImageCache nextRun(folder);
    // The GIF's reply is used up, so a new download would give the 40 by 30 drawing. One pixel
    // proves that the picture came from the disk.
    EXPECT_EQ(fetch(nextRun, sheet("gif")).size(), QSize(1, 1));
}

TEST_F(ImageCacheTest, KeepsAPictureAsAPixmapHoldsItSoThatOneMadeOfItSharesItsPixels)
{
    QImage opaque(8, 6, QImage::Format_ARGB32);
    opaque.fill(QColor(20, 140, 90));
    QImage translucent = opaque;
    // A single pixel with alpha 90 makes this picture need an alpha channel; the opaque one has
    // the same format but no pixel that uses it.
    translucent.setPixel(2, 3, qRgba(200, 40, 10, 90));
    // One pixel, transparent.
    const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");
    const std::pair<const char*, QByteArray> cases[] = {
        {"translucent.png", imageCodec::png(translucent)},
        {"opaque.png", imageCodec::png(opaque)},
        {"opaque.jpeg", imageCodec::jpeg(opaque, 0.9)},
        {"transparent.gif", gif},
    };
    for (const auto& [name, bytes] : cases) {
        service.always("/sheets/" + QString(name)).answerBytes(bytes, 200, "image/png");
        const QImage asDecoded = QPixmap::fromImage(imageCodec::decodeDownloaded(bytes)).toImage();
        ImageCache nextRun(folder);
        // The first cache downloads the picture and the second finds it on the disk, so both ways
        // are checked. Eight fetches of four pictures may cost four requests.
        for (ImageCache* run : {&cache, &nextRun}) {
            const QImage kept = fetch(*run, sheet(name));
            const QImage held = QPixmap::fromImage(kept).toImage();
            // Compares addresses, not pixels: they are equal only if neither the pixmap nor the
            // image taken back from it made a copy.
            EXPECT_EQ(held.constBits(), kept.constBits()) << name;
            EXPECT_EQ(held.format(), asDecoded.format()) << name;
            EXPECT_TRUE(held == asDecoded) << name;
        }
    }
    EXPECT_EQ(service.requests().size(), std::size(cases));
}

TEST_F(ImageCacheTest, AnswersOnlyThoseWhoStillWait)
{
    QStringList answered;
    QObject cancelling;
    QObject cancelledByAnother;
    auto leaving = std::make_unique<QObject>();
    service.once("/sheets/a").hang();
    cache.load(sheet("a"), &cancelling, [&](const QImage&) { answered << "cancelling"; });
    cache.load(sheet("a"), leaving.get(), [&](const QImage&) { answered << "leaving"; });
    cache.load(sheet("a"), &owner, [&](const QImage& image) {
        answered << (image.isNull() ? "failed" : "waiting");
        // Cancels a later waiter of the same download from within a callback, while the cache is
        // still answering: that waiter must be passed over too.
        cache.cancel(&cancelledByAnother);
    });
    cache.load(sheet("a"), &cancelledByAnother, [&](const QImage&) { answered << "cancelledByAnother"; });
    // One held request for four loads: they share the download, and it is under way before anyone
    // leaves.
    ASSERT_TRUE(waitUntil([&] { return service.heldCount() == 1; }));

    cache.cancel(&cancelling);
    leaving.reset();
    service.release();
    ASSERT_TRUE(waitUntil([&] { return !answered.isEmpty(); }));
    // Gives callbacks that should not come the time to show themselves before the list is
    // compared.
    drainEvents();
    EXPECT_THAT(answered, ElementsAre("waiting"));
}

TEST_F(ImageCacheTest, StoppedDownloadsFailAndCanBeAskedForAgain)
{
    std::optional<QImage> result;
    service.once("/sheets/a").hang();
    cache.load(sheet("a"), &owner, [&](const QImage& image) { result = image; });
    ASSERT_TRUE(waitUntil([&] { return service.heldCount() == 1; }));

    // Unlike cancel, which silences a waiter, this answers those who wait with a null image.
    cache.cancelDownloads();
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->isNull());
    EXPECT_FALSE(fetch(cache, sheet("a")).isNull());
}

TEST_F(ImageCacheTest, PrefetchCountsEveryAddressAndACancelledOneReportsNothingMore)
{
    ImagePrefetcher prefetcher(nullptr, cache);
    QStringList progress;
    QList<QStringList> results;
    QObject::connect(&prefetcher, &ImagePrefetcher::progressed,
                     [&](int finished, int total) { progress << QString("%1/%2").arg(finished).arg(total); });
    QObject::connect(&prefetcher, &ImagePrefetcher::finished,
                     [&](const ImagePrefetcher::Sizes& sizes) { results << sizes.keys(); });

    service.once("/sheets/slow").hang();
    prefetcher.prefetch({sheet("slow")});
    ASSERT_TRUE(waitUntil([&] { return service.heldCount() == 1; }));
    // Cancelled while its only address is held at the service. Had it reported after the release,
    // a "1/1" would stand in the progress below.
    prefetcher.cancel();
    service.release();

    // The repeated address and the missing picture both count towards the four steps, but the
    // result has only the two addresses that gave a picture.
    prefetcher.prefetch({sheet("a b"), service.url("/missing.png"), sheet("a b"), sheet("c")});
    ASSERT_TRUE(waitUntil([&] { return !results.isEmpty(); }));
    EXPECT_THAT(progress, ElementsAre("1/4", "2/4", "3/4", "4/4"));

    // With nothing to fetch, the empty result is there as soon as prefetch returns; nothing waits
    // for it here.
    prefetcher.prefetch({});
    EXPECT_THAT(results, ElementsAre(UnorderedElementsAre(sheet("a b"), sheet("c")), testing::IsEmpty()));
    // Holding none of them, it leaves them to be read back from the disk.
    EXPECT_EQ(cache.storedImage(sheet("a b")).size(), QSize(40, 30));
    EXPECT_TRUE(cache.storedImage(service.url("/missing.png")).isNull());
}

} // namespace
