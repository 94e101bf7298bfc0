/*
 * Stores uploaded bodies by key and returns them, all from the one ObjectStore in the service's
 * state. An upload needs that store's signature in the Authorization header and replaces what the
 * key held before.
 */
#include "demo/DemoService.h"
#include "demo/messaging/ObjectStore.h"

namespace demo {
namespace {

bool isSigned(Call& call)
{
    return call.header("Authorization") == call.service.state<ObjectStore>().signature;
}

/// Pictures come back as they were uploaded, whatever scaling the address asks for.
Response storedObject(Call& call, const QString& key)
{
    const auto& objects = call.service.state<ObjectStore>().objects;
    // Cuts the scaling suffix off: "a.png@base@tag=x" is looked up as "a.png", and a key without a
    // suffix stays whole.
    const auto found = objects.find(key.section("@base@", 0, 0));
    return found == objects.end() ? notFound() : Response{.body = *found};
}

Response put(Call& call)
{
    if (!isSigned(call))
        return {.status = 403};
    call.service.state<ObjectStore>().objects.insert(call["key"], call.body);
    return {};
}

Response get(Call& call)
{
    // The store shares its host with the site.
    if (call.header("Authorization").isEmpty())
        return siteFile(call.path);
    return isSigned(call) ? storedObject(call, call["key"]) : Response{.status = 403};
}

} // namespace

void addObjectStoreEndpoints(DemoService& service)
{
    service.forAnyone("PUT /:key", put);
    service.forAnyone("GET /:key", get);
    service.forAnyone("GET /avatars/:key", [](Call& call) { return storedObject(call, call["key"]); });
    service.forAnyone("GET /nameservice/downloadImage",
                      [](Call& call) { return storedObject(call, call["attachmentId"]); });
}

} // namespace demo
