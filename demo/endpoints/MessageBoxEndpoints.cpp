/*
 * Serves the message box over HTTP with protobuf bodies, shows notices as pages and lets a visitor
 * send one. The box belongs to the MessagingServer in the service's state, so these handlers work
 * on the same messages as that server. Each box operation only fills in its reply, and the wrapper
 * around it does the parsing, the status and the serializing.
 */
#include "demo/DemoService.h"
#include "demo/messaging/MessagingServer.h"
#include "demo/messaging/Notices.h"

namespace demo {
namespace {

// Ask and Reply are deduced from the function passed in, so a new operation needs only the right
// signature. A body that cannot be parsed is answered with code 0, and the operation is not
// called.
template<class Ask, class Reply>
DemoService::Handler boxEndpoint(void (*fill)(MessageBox&, const Ask&, Reply&))
{
    return [fill](Call& call) {
        const auto request = im2::parseMsg<Ask>(call.body);
        Reply reply;
        reply.set_code(request ? 1 : 0);
        reply.set_msg(request ? "success" : "malformed request");
        if (request)
            fill(call.service.state<MessagingServer>().box, *request, reply);
        return Response{.body = im2::serialized(reply)};
    };
}

void syncMessages(MessageBox& box, const im2::SyncMsgRequest& request, im2::SyncMsgResponse& reply)
{
    // A sync is a query of the inbox from a given version on, so it is translated into one and
    // shares its path.
    im2::QueryBoxRequest query;
    query.set_userid(request.receiver());
    query.set_fromversion(request.fromversion());
    query.set_sorttype(request.sorttype());
    query.set_querytype("inbox");
    *reply.mutable_data() = box.query(query);
}

void queryBox(MessageBox& box, const im2::QueryBoxRequest& request, im2::QueryBoxResponse& reply)
{
    *reply.mutable_data() = box.query(request);
}

void deleteMessages(MessageBox& box, const im2::DeleteByMsgIdRequest& request, im2::DeleteByMsgIdResponse&)
{
    for (const std::string& msgId : request.msgids())
        box.remove(msgId);
}

/// Lets whoever tries the demo play the school.
Response postNotice(Call& call)
{
    // Without an "account" the notice goes to the sample parent.
    const Account* account = call.service.accounts().find(call.parameters.value("account", sample::parent.name));
    if (!account || call["text"].isEmpty())
        return refusal("Give a text, and optionally an account");
    sendNotice(call.service, call["text"], account->userId);
    return ok();
}

} // namespace

void addMessageBoxEndpoints(DemoService& service)
{
    service.forAnyone("POST /msg_box/syncMsgPb", boxEndpoint(syncMessages));
    service.forAnyone("POST /msg_box/queryBoxPb", boxEndpoint(queryBox));
    service.forAnyone("POST /msg_box/deleteByMsgIds", boxEndpoint(deleteMessages));
    service.forAnyone("GET /notices/:number",
                      [](Call& call) { return noticePage(call.service, call["number"].toInt()); });
    service.forAnyone("POST /demo/notices", postNotice);
}

} // namespace demo
