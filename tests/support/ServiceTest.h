#pragma once

#include "app/AuthorizationCenter.h"
#include "demo/DemoService.h"
#include "net/KWCallback.h"
#include "support/Testing.h"

/// Records what a service reports to its two callbacks.
///
///     Outcome<ChildList> outcome;
///     KWChildsService::getChildsWithSuccess(outcome.success(), outcome.failure());
///     ASSERT_TRUE(outcome.succeeds());
///     EXPECT_EQ(outcome.value().size(), 2);
template<class... Results>
class Outcome {
public:
    KWSuccess<Results...> success() const
    {
        return [calls = calls](const Results&... results) { calls->successes.emplace_back(results...); };
    }
    KWFailure failure() const
    {
        return [calls = calls](const KWNetWorkError& error) { calls->failures.push_back(error); };
    }

    /// Waits for a callback. True when that was the only one so far, and a success.
    testing::AssertionResult succeeds() const { return endsWith(1, 0); }
    testing::AssertionResult fails() const { return endsWith(0, 1); }
    /// The same, for a failure that says that the request was dropped, once the callbacks have been let go.
    testing::AssertionResult wasDropped() const
    {
        testing::AssertionResult failed = fails();
        if (!failed)
            return failed;
        if (!error().isDropped)
            return testing::AssertionFailure() << "failed, but not as dropped: " << error().msg.toStdString();
        if (!waitUntil([this] { return calls.use_count() == 1; }))
            return testing::AssertionFailure() << "the callbacks are still held";
        return testing::AssertionSuccess();
    }
    size_t callCount() const { return calls->successes.size() + calls->failures.size(); }

    /// An argument of the success.
    template<size_t index = 0>
    const auto& value() const
    {
        return std::get<index>(calls->successes.at(0));
    }
    const KWNetWorkError& error() const { return calls->failures.at(0); }

private:
    struct Calls {
        std::vector<std::tuple<Results...>> successes;
        std::vector<KWNetWorkError> failures;
    };

    testing::AssertionResult endsWith(size_t successes, size_t failures) const
    {
        if (waitUntil([this] { return callCount() > 0; }) && calls->successes.size() == successes &&
            calls->failures.size() == failures)
            return testing::AssertionSuccess();

        auto result = testing::AssertionFailure();
        result << calls->successes.size() << " successes, " << calls->failures.size() << " failures";
        for (const KWNetWorkError& failure : calls->failures)
            result << "; code " << testing::PrintToString(failure.errorCode) << ' ' << failure.msg.toStdString();
        return result;
    }

    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
};

/// The demo service on a real socket, with the application's settings and request layer pointed at it. Nobody is
/// signed in at first.
class ServiceTest : public testing::Test {
protected:
    explicit ServiceTest(demo::Options options = {});
    ~ServiceTest() override;

    /// Runs the whole sign-in, then forgets its requests. The test fails when either step does.
    void signIn(const demo::Login& login = demo::sample::parent);
    /// Makes another of the sample parent's children current, on the service and on the device, and posts nothing.
    void switchToChild(int index);
    /// Waits until no request is held or under way.
    void settle();
    /// Waits until a reply of the endpoint is being held back by `Fault::hang`.
    void waitUntilHeld(const QString& endpoint, int count = 1);
    /// Lets the endpoint's held replies go, and waits until the request layer has had them, dropped or not.
    void deliverHeld(const QString& endpoint);
    /// The paths that the service has been asked for, oldest first.
    QStringList requestedPaths() const;

    static AuthorizationCenter& center() { return AuthorizationCenter::defaultCenter(); }
    /// The current account, which must exist.
    static KWAccount& account();

    demo::DemoService service;
};
