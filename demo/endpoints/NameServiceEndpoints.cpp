/*
 * Tells a client which address serves a given name. The address book and the message box are on
 * this service, messaging has a server of its own, and the store's names yield access data instead
 * of an address.
 */
#include "demo/DemoService.h"
#include "demo/messaging/MessagingServer.h"
#include "demo/messaging/ObjectStore.h"
#include "platform/Clock.h"

namespace demo {
namespace {

/// A client joins the bucket and the address with a dot, which here gives this service's own 127.0.0.1.
QJsonObject storeAccess(DemoService& service)
{
    const QString host = QUrl(service.url()).authority();
    return {{"signDate", Clock::current().now().toUTC().toString(Qt::RFC2822Date)},
            {"bucket", host.section('.', 0, 0)},
            {"ksaddr", host.section('.', 1)},
            {"signature", QString(service.state<ObjectStore>().signature)}};
}

Response addressByName(Call& call)
{
    const auto found = [](const QJsonValue& data) { return json({{"code", 1}, {"data", data}}); };
    const QString name = call["name"];
    if (name == "Addressbook" || name == "Msgbox")
        return found(call.service.url());
    // Without a user id this name falls through to the "unknown name" reply.
    if (name == "CMSlave" && !call["userId"].isEmpty())
        return found(call.service.state<MessagingServer>().address());
    if (name == "DIDuvorUvovoz" || name == "KSCloudDownload")
        return found(storeAccess(call.service));
    return json({{"code", 0}, {"msg", "unknown name"}});
}

} // namespace

void addNameServiceEndpoints(DemoService& service)
{
    service.forAnyone("GET /nameservice/getAddrByName", addressByName);
}

} // namespace demo
