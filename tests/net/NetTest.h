#pragma once

#include "net/KWRequest.h"
#include "net/KWSessionRequest.h"
#include "support/ServiceTest.h"

/// The sample parent is signed in, and "/child" answers with the id of the session's child.
class NetTest : public ServiceTest {
protected:
    static constexpr auto childPath = "/child";
    static constexpr auto sessionPath = KWSessionRequest::sessionPath;
    static constexpr auto tokenPath = KWSessionRequest::studentTokenPath;

    NetTest()
    {
        service.forChild("GET /child", [](demo::Call& call) { return demo::ok(call.child().id); });
        signIn();
    }

    static Outcome<Json> get(const QString& path = childPath)
    {
        Outcome<Json> outcome;
        KWRequest::get(path, {}, outcome.success(), outcome.failure());
        return outcome;
    }

    /// The id with which a request succeeds.
    static QString answeredChild(const Outcome<Json>& outcome = get())
    {
        const auto succeeded = outcome.succeeds();
        return succeeded ? outcome.value().text() : succeeded.message();
    }

    const QString firstChild = service.sampleChild(0).id;
    const QString secondChild = service.sampleChild(1).id;
};
