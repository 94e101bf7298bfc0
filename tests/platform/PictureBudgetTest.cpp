#include "demo/DemoService.h"
#include "platform/ImageCache.h"
#include "platform/ImageCodec.h"
#include "platform/Paths.h"
#include "platform/PictureDecoder.h"
#include "support/HostilePictures.h"
#include "support/Testing.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

/// The CPU time that a thread of this process, or a process, has used, in milliseconds.
qint64 cpuMilliseconds(int who)
{
    rusage used{};
    getrusage(who, &used);
    return (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1000 +
           (used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1000;
}

/// The CPU time of the decoding process, while it runs; -1 once it has ended.
qint64 decoderMilliseconds()
{
    for (const QString& thread : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children("/proc/self/task/" + thread + "/children");
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& child : children.readAll().split(' ')) {
            QFile stat("/proc/" + child.trimmed() + "/stat");
            if (child.trimmed().isEmpty() || !stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            if (!line.contains("(quillmark-pictu"))
                continue;
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            return (fields[11].toLongLong() + fields[12].toLongLong()) * 1000 / sysconf(_SC_CLK_TCK);
        }
    }
    return -1;
}

/// What one picture cost as the real cache fetched it from the service while the GUI thread ran its event loop.
struct Cost {
    QSize size;
    qint64 guiCpuMs = 0;
    qint64 decoderCpuMs = 0;
    qint64 longestGapMs = 0;
    qint64 peakGrowthMb = 0;
};

class PictureBudget : public testing::Test {
protected:
    Cost fetch(const HostilePicture& picture)
    {
        service.once("/sheets/" + QString(picture.name)).answerBytes(picture.bytes, 200, "image/png");
        const PeakGrowth growth;
        const qint64 decoderBefore = std::max<qint64>(decoderMilliseconds(), 0);
        const qint64 guiBefore = cpuMilliseconds(RUSAGE_THREAD);
        std::optional<QImage> result;
        cache.load(service.url("/sheets/" + QString(picture.name)), &owner,
                   [&](const QImage& image) { result = image; });
        Cost cost;
        QElapsedTimer sinceTick;
        sinceTick.start();
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            cost.longestGapMs = std::max(cost.longestGapMs, sinceTick.restart());
            cost.decoderCpuMs = std::max(cost.decoderCpuMs, decoderMilliseconds() - decoderBefore);
        });
        ticks.start(5ms);
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }, 30s)) << picture.name;
        cost.size = result && !result->isNull() ? result->size() : QSize();
        cost.guiCpuMs = cpuMilliseconds(RUSAGE_THREAD) - guiBefore;
        cost.peakGrowthMb = growth.megabytes();
        return cost;
    }

    demo::DemoService service;
    ImageCache cache{paths::caches() + "/images"};
    QObject owner;
};

// Every picture of the corpus, whatever its format and whatever it would cost, decodes within the limits or is dropped,
// without holding the GUI thread, swelling the process or running the decoding process past its budget.
TEST_F(PictureBudget, EveryPictureOfTheCorpusDecodesWithinTheBudgetOrIsDropped)
{
    for (const HostilePicture& picture : hostilePictures()) {
        const Cost cost = fetch(picture);
        std::printf("%-40s %-11s gui %5lld ms cpu, longest gap %4lld ms, decoder %5lld ms cpu, peak +%lld MB\n",
                    picture.name,
                    qPrintable(cost.size.isEmpty() ? QString("dropped")
                                                   : QString("%1x%2").arg(cost.size.width()).arg(cost.size.height())),
                    cost.guiCpuMs, cost.longestGapMs, cost.decoderCpuMs, cost.peakGrowthMb);
        EXPECT_EQ(cost.size, picture.size) << picture.name;
        // The GUI thread only hands the bytes over and takes the pixels back, whose largest picture is 100 MB; a decode
        // on it would hold it for seconds.
        EXPECT_LT(cost.longestGapMs, 500) << picture.name;
        EXPECT_LT(cost.guiCpuMs, 500) << picture.name;
        EXPECT_LT(cost.peakGrowthMb, 200) << picture.name;
        // The last sample before the process ends, taken every few milliseconds, is within a tick of the clock.
        EXPECT_LE(cost.decoderCpuMs, pictureDecoder::cpuSeconds * 1000 + 100) << picture.name;
    }
}

TEST_F(PictureBudget, AQuitEndsADecodeUnderWayAtOnceAndNoneStartsAfterIt)
{
    const auto& corpus = hostilePictures();
    const auto inflating = std::find_if(corpus.begin(), corpus.end(), [](const HostilePicture& picture) {
        return QByteArray(picture.name).contains("inflates");
    });
    ASSERT_NE(inflating, corpus.end());
    const qint64 before = std::max<qint64>(decoderMilliseconds(), 0);
    std::optional<QImage> result;
    cache.load(service.url("/sheets/bomb"), &owner, [&](const QImage& image) { result = image; });
    service.once("/sheets/bomb").answerBytes(inflating->bytes, 200, "image/png");
    // Once the decoding process has begun on it.
    ASSERT_TRUE(waitUntil([&] { return decoderMilliseconds() - before > 100; }, 10s));
    pictureDecoder::shutDown();
    // Well within the second of CPU time that the decode would have had.
    EXPECT_TRUE(waitUntil([&] { return result.has_value(); }, 300ms));
    EXPECT_TRUE(result.value_or(QImage(1, 1, QImage::Format_RGB32)).isNull());
    EXPECT_EQ(decoderMilliseconds(), -1);

    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(Qt::red);
    EXPECT_TRUE(imageCodec::decodeDownloaded(imageCodec::png(small)).isNull());
}

} // namespace
