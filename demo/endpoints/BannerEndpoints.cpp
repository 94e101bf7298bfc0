/*
 * Answers with the addresses of a banner picture and its event page, both on this service.
 */
#include "demo/DemoService.h"

namespace demo {

void addBannerEndpoints(DemoService& service)
{
    service.forAnyone("GET /v1/config/parent/banner", [](Call& call) {
        return ok(
            {{"banner", call.service.url("/pictures/banner.png")}, {"eventUrl", call.service.url("/banner.html")}});
    });
}

} // namespace demo
