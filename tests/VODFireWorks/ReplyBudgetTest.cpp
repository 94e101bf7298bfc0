#include "IM2-SDK/NetworkUtils.h"
#include "VODFireWorks/VODTransport.h"
#include "support/HostileReplies.h"
#include "support/Testing.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkReply>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

namespace {

using Shape = HostileReplyServer::Shape;

/// What a case cost the process, from its start to its end.
struct Costs {
    qint64 peakGrowth = 0;
    double cpuSeconds = 0;
    std::chrono::milliseconds longestGap{0};
};

qint64 residentBytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

rusage usage()
{
    rusage now{};
    getrusage(RUSAGE_SELF, &now);
    return now;
}

double seconds(const timeval& time)
{
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

/// Runs the event loop until `isDone`, with a timer that notes the longest time that the event loop was held.
Costs measure(const std::function<bool()>& isDone)
{
    const qint64 residentBefore = residentBytes();
    const rusage before = usage();
    QElapsedTimer sinceTick;
    sinceTick.start();
    std::chrono::milliseconds longest{0};
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { longest = std::max(longest, std::chrono::milliseconds(sinceTick.restart())); });
    ticker.start(5);
    EXPECT_TRUE(waitUntil(isDone, 60s));
    const rusage after = usage();
    return {.peakGrowth = after.ru_maxrss * 1024 - residentBefore,
            .cpuSeconds =
                seconds(after.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_utime) - seconds(before.ru_stime),
            .longestGap = longest};
}

/// One way of reading a reply whole, with its budget.
struct Client {
    const char* name;
    VODReplyBudget budget;
    /// Starts the request; `done` gets whether it failed and, when it did not, the reply's items.
    std::function<void(QObject& owner, const QString& address, std::function<void(bool, qsizetype)> done)> start;
};

/// The budget with a short deadline, so that a case does not wait half a minute for it.
VODReplyBudget shortDeadline()
{
    VODReplyBudget budget;
    budget.deadline = 2s;
    return budget;
}

const Client transport{"the service's transport", shortDeadline(),
                       [](QObject& owner, const QString& address, std::function<void(bool, qsizetype)> done) {
                           auto* client = new VODTransport(&owner);
                           client->setBudget(shortDeadline());
                           client->transfer("GET", address, {}, {}, [done](const VODResponse& response) {
                               done(!response.transportError.isEmpty(), response.json["data"].size());
                           });
                       }};

const Client messageBox{"the message box", VODReplyBudget(),
                        [](QObject& owner, const QString& address, std::function<void(bool, qsizetype)> done) {
                            NetworkUtils::syncPost(address, {}, "box", &owner, [done](const QByteArray& reply) {
                                done(reply.isEmpty(), Json::parse(reply)["data"].size());
                            });
                        }};

struct Case {
    const char* name;
    Shape shape;
    const Client* client;
};

class ReplyBudget : public testing::TestWithParam<Case> {};

} // namespace

/// Whatever the reply, it costs no more than its budget allows: it fails, at the latest by the deadline, holding no
/// more than the budget's bytes, and the window's event loop goes on; a quit in the middle of it does not wait.
TEST_P(ReplyBudget, AHostileReplyFailsWithinItsBudgetAndAQuitDoesNotWaitForIt)
{
    const Case& tried = GetParam();
    const VODReplyBudget& budget = tried.client->budget;
    HostileReplyServer server(tried.shape);
    auto owner = std::make_unique<QObject>();
    std::optional<bool> failed;
    QElapsedTimer elapsed;
    elapsed.start();
    tried.client->start(*owner, server.url(), [&](bool isFailure, qsizetype) { failed = isFailure; });
    const Costs costs = measure([&] { return failed.has_value(); });

    EXPECT_EQ(failed, true);
    EXPECT_LT(elapsed.elapsed(), (budget.deadline + 10s).count()) << "the deadline did not end it";
    EXPECT_LT(costs.peakGrowth, 3 * budget.maxBytes + 32 * 1024 * 1024);
    EXPECT_LT(costs.cpuSeconds, 10);
    EXPECT_LT(costs.longestGap, 1s);
    std::cout << tried.name << ": peak growth " << costs.peakGrowth / 1024 / 1024 << " MB, CPU " << costs.cpuSeconds
              << " s, longest gap " << costs.longestGap.count() << " ms, after " << elapsed.elapsed() << " ms\n";

    // A second request of the same shape, ended by a quit while it runs.
    HostileReplyServer next(tried.shape);
    tried.client->start(*owner, next.url(), [](bool, qsizetype) {});
    ASSERT_TRUE(waitUntil([&] { return next.sent() > 0; }));
    QElapsedTimer quitting;
    quitting.start();
    owner.reset();
    drainEvents();
    EXPECT_LT(quitting.elapsed(), 3000) << "the quit waited for the reply";
    const qint64 quit = quitting.elapsed();
    EXPECT_TRUE(waitUntil([&] { return next.isDisconnected(); }, 10s));
    std::cout << tried.name << ": the quit took " << quit << " ms, and the connection closed " << quitting.elapsed()
              << " ms after it began\n";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ReplyBudget,
                         testing::Values(Case{"announced_too_long", Shape::Announced, &transport},
                                         Case{"endless", Shape::Endless, &transport},
                                         Case{"trickling", Shape::Trickling, &transport},
                                         Case{"message_box_announced_too_long", Shape::Announced, &messageBox},
                                         Case{"message_box_endless", Shape::Endless, &messageBox},
                                         Case{"message_box_trickling", Shape::Trickling, &messageBox}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

/// A reply nearly as large as the budget lets through still comes whole, and so does a small one that follows it.
TEST(ReplyBudgetLargeReply, ComesWhole)
{
    const VODReplyBudget budget;
    HostileReplyServer large(Shape::Large, budget.maxBytes - 1024 * 1024);
    HostileReplyServer small(Shape::Large, 64);
    VODTransport client;
    QList<qsizetype> items;
    client.transfer("GET", large.url(), {}, {}, [&](const VODResponse& response) {
        EXPECT_EQ(response.transportError, "");
        items.append(response.json["data"].size());
    });
    bool isSmallSent = false;
    QObject::connect(&client, &QNetworkAccessManager::finished, &client, [&] {
        if (!std::exchange(isSmallSent, true))
            client.transfer("GET", small.url(), {}, {},
                            [&](const VODResponse& response) { items.append(response.json["data"].size()); });
    });
    const Costs costs = measure([&] { return items.size() == 2; });
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], (budget.maxBytes - 1024 * 1024) / 8);
    EXPECT_EQ(items[1], 8);
    EXPECT_LT(costs.longestGap, 1s * sanitizerSlowdown);
    std::cout << "a reply of " << large.sent() / 1024 / 1024 << " MB: peak growth " << costs.peakGrowth / 1024 / 1024
              << " MB, CPU " << costs.cpuSeconds << " s, longest gap " << costs.longestGap.count() << " ms\n";
}
