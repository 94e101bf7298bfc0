/*
 * Answers requests from a table of routes, and lets planned faults replace, edit, delay, hold or
 * drop the replies. Each request is matched against the faults first; unless one replaces the
 * answer, the first matching route decides it, checking the cookie's session before its handler
 * runs. Paths that no route matches fall through to the site's files.
 */
#include "demo/DemoService.h"

#include "demo/endpoints/Endpoints.h"

#include <QTimer>
#include <QUuid>

namespace demo {
namespace {

const QByteArray sessionCookie = "qvk-session-id";

bool isFor(const Request& request, const QString& endpoint)
{
    return endpoint.isEmpty() || request.match(endpoint);
}

} // namespace

DemoService::DemoService(Options options)
    : m_options(options)
    , server(options.port, [this](const Request& request, const Responder& responder) { serve(request, responder); })
{
    // The senior school goes in first because sampleChild uses its index as the school's.
    m_schools.emplace_back(seniorSchoolPlan(options.large));
    m_schools.emplace_back(juniorSchoolPlan());
    addSampleAccounts(*this);
    addAllEndpoints(*this);
}

DemoService::~DemoService() = default;

QString DemoService::url(const QString& path) const
{
    return "http://127.0.0.1:" + QString::number(server.serverPort()) + path;
}

void DemoService::forChild(const QString& endpoint, Handler handler)
{
    addRoute({endpoint, Access::Child, std::move(handler)});
}

void DemoService::forAccount(const QString& endpoint, Handler handler)
{
    addRoute({endpoint, Access::Account, std::move(handler)});
}

void DemoService::forAnyone(const QString& endpoint, Handler handler)
{
    addRoute({endpoint, Access::Anyone, std::move(handler)});
}

void DemoService::addRoute(Route route)
{
    // A path that is written out goes before any pattern that would match it too.
    const bool isPattern = route.endpoint.contains(':') || route.endpoint.contains('*');
    // Patterns keep the order in which they were added, so the earlier of two that match wins.
    // Written-out paths go in at the front, so there the later one wins.
    routes.insert(isPattern ? routes.end() : routes.begin(), std::move(route));
}

const Pupil& DemoService::sampleChild(int index) const
{
    return m_schools.at(index).sampleChild();
}

const Pupil* DemoService::findPupil(const QString& studentId) const
{
    for (const School& school : m_schools) {
        if (const auto found = std::ranges::find(school.pupils(), studentId, &Pupil::id);
            found != school.pupils().end())
            return &*found;
    }
    return nullptr;
}

void DemoService::startSession(Account& account, Response& reply)
{
    const QByteArray token = QUuid::createUuid().toByteArray(QUuid::Id128);
    // An account without children gets a null child here, and routes that need a child then answer
    // with noChild.
    sessions[token] = {.account = &account, .child = account.children.value(0)};
    reply.headers.insert("Set-Cookie", sessionCookie + "=" + token + "; Path=/; HttpOnly");
}

Fault& DemoService::once(const QString& endpoint)
{
    // One-time faults stand before the lasting ones, and a new one goes behind those already
    // waiting: once A, always C, once B gives A, B, C.
    const auto firstAlways = std::ranges::find(faults, false, &PlannedFault::once);
    return faults.insert(firstAlways, {endpoint, true, {}})->fault;
}

Fault& DemoService::always(const QString& endpoint)
{
    // In front of the older lasting faults, the new one hides them for every request that both
    // match.
    const auto firstAlways = std::ranges::find(faults, false, &PlannedFault::once);
    return faults.insert(firstAlways, {endpoint, false, {}})->fault;
}

int DemoService::heldCount(const QString& endpoint) const
{
    return int(std::ranges::count_if(held, [&](const HeldReply& reply) { return isFor(reply.request, endpoint); }));
}

void DemoService::release(const QString& endpoint)
{
    // The predicate sends each matching reply as it is visited, front to back; the others stay
    // held.
    held.remove_if([&](const HeldReply& reply) {
        if (!isFor(reply.request, endpoint))
            return false;
        reply.send();
        return true;
    });
}

QList<Request> DemoService::requests(const QString& endpoint) const
{
    QList<Request> matching = received;
    matching.removeIf([&](const Request& request) { return !isFor(request, endpoint); });
    return matching;
}

Request DemoService::lastRequest(const QString& endpoint) const
{
    const QList<Request> matching = requests(endpoint);
    // With no match the index is -1, for which value returns a default-constructed request.
    return matching.value(matching.size() - 1);
}

void DemoService::serve(const Request& request, const Responder& responder)
{
    if (m_options.keepsRequests)
        received << request;

    const Fault fault = takeFault(request);
    // A replacement keeps the handler from running. Otherwise the handler runs now, even if its
    // reply is delayed or held, so its effect on the service's state does not wait for the reply.
    const Response response = fault.edited(fault.replacement ? *fault.replacement : answer(request));
    const auto send = [responder, response, drops = fault.drops] {
        drops ? responder.drop() : responder.send(response);
    };
    // A hang takes precedence over a delay: a reply with both waits for release alone.
    if (fault.hangs)
        held.push_back({request, send});
    else if (fault.delayTime.count() > 0)
        QTimer::singleShot(fault.delayTime, this, send);
    else
        send();
    emit requestReceived(request);
}

Fault DemoService::takeFault(const Request& request)
{
    const auto planned =
        std::ranges::find_if(faults, [&](const PlannedFault& fault) { return isFor(request, fault.endpoint); });
    if (planned == faults.end())
        return {};
    // Copied before the erase below, which destroys the planned entry and the fault in it.
    Fault fault = planned->fault;
    if (planned->once)
        faults.erase(planned);
    return fault;
}

Response DemoService::answer(const Request& request)
{
    const auto session = sessions.find(request.cookie(sessionCookie));
    for (const Route& route : routes) {
        const auto segments = request.match(route.endpoint);
        if (!segments)
            continue;
        Call call{request, *this, session == sessions.end() ? nullptr : &session->second};
        call.parameters.insert(*segments);
        if (route.access != Access::Anyone && !call.session)
            return failure(code::sessionExpired, "登录已过期");
        if (route.access == Access::Child && !call.session->child)
            return failure(code::noChild, "尚未绑定学生");
        return route.handler(call);
    }
    return siteFile(request.path);
}

} // namespace demo
