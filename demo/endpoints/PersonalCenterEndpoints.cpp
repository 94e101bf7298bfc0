/*
 * Answers the signed-in application's questions about its boot page and its chat group. The boot
 * page depends on the shared BootPage state, the group's data is fixed.
 */
#include "demo/BootPage.h"
#include "demo/DemoService.h"

namespace demo {
namespace {

Response bootPage(Call& call)
{
    // While no page is offered, the reply is a failure with the code for no data.
    if (!call.service.state<BootPage>().isOffered)
        return failure(code::noData);
    return ok({{"url", call.service.url("/pictures/boot-page.png")},
               {"mode", 0},
               {"data", call.service.url("/features.html")}});
}

Response qqGroup(Call&)
{
    return ok({{"groupNumber", "100200300"},
               {"groupKey", "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"}});
}

} // namespace

void addPersonalCenterEndpoints(DemoService& service)
{
    service.forAccount("GET /v1/config/boot-page/", bootPage);
    service.forAccount("GET /mapi/v1/setting/qqGroupKey", qqGroup);
}

} // namespace demo
