#pragma once

#include "demo/Accounts.h"
#include "demo/Call.h"
#include "demo/Fault.h"
#include "demo/Replies.h"
#include "demo/SampleAccounts.h"
#include "demo/http/HttpServer.h"
#include "demo/school/School.h"

#include <QObject>

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <typeindex>

namespace demo {

struct Options {
    /// 0 takes any free port.
    quint16 port = 0;
    /// Gives the first sample child years of data, for measuring the application.
    bool large = false;
    /// A long-running service has no use for the list of requests.
    bool keepsRequests = true;
};

/// Stands in for Quillmark's servers. It listens on loopback from the moment it is made and runs on the
/// caller's event loop.
///
/// An *endpoint* is written "GET /v1/teachers/:id": a method and a path in which ":name" takes one segment
/// and a final "*name" takes the rest. Faults and queries may leave the method out.
class DemoService : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<Response(Call&)>;

    explicit DemoService(Options options = {});
    ~DemoService() override;

    const Options& options() const { return m_options; }
    bool isListening() const { return server.isListening(); }
    /// "http://127.0.0.1:PORT", followed by the path.
    QString url(const QString& path = {}) const;

    // Endpoints. Every file endpoints/<Name>Endpoints.cpp defines `void add<Name>Endpoints(DemoService&)`,
    // which the constructor calls. The files under site/ are served as they are.

    /// Needs a session (else code 3001) with a current child (else code 11).
    void forChild(const QString& endpoint, Handler handler);
    /// Needs a session (else code 3001).
    void forAccount(const QString& endpoint, Handler handler);
    void forAnyone(const QString& endpoint, Handler handler);

    /// This service's one T, made on first use (from the service, if T takes one): what a feature remembers.
    template<class T>
    T& state();

    // The simulated world

    const std::deque<School>& schools() const { return m_schools; }
    /// The sample parent's children: 0 is at a senior school and rising, 1 at a junior school that hides ranks.
    const Pupil& sampleChild(int index = 0) const;
    const Pupil* findPupil(const QString& studentId) const;
    Accounts& accounts() { return m_accounts; }

    /// Starts a session on the account's first child and puts its cookie into the reply.
    void startSession(Account& account, Response& reply);
    /// Every cookie handed out so far is answered with code 3001 from now on.
    void expireSessions() { sessions.clear(); }

    // Faults

    /// Spoils the next request to the endpoint. Several wait their turn, ahead of any `always`.
    Fault& once(const QString& endpoint);
    /// Spoils every request to the endpoint; the latest one holds.
    Fault& always(const QString& endpoint);
    void clearFaults() { faults.clear(); }
    /// How many replies `Fault::hang` holds back; without an endpoint, all of them.
    int heldCount(const QString& endpoint = {}) const;
    /// Sends the held replies, oldest first.
    void release(const QString& endpoint = {});

    // What was received

    /// Oldest first; without an endpoint, all of them.
    QList<Request> requests(const QString& endpoint = {}) const;
    /// An empty request when there was none.
    Request lastRequest(const QString& endpoint = {}) const;
    void clearRequests() { received.clear(); }

signals:
    void requestReceived(const demo::Request& request);

private:
    enum class Access { Anyone, Account, Child };
    struct Route {
        QString endpoint;
        Access access;
        Handler handler;
    };
    struct PlannedFault {
        QString endpoint;
        bool once;
        Fault fault;
    };
    struct HeldReply {
        Request request;
        std::function<void()> send;
    };

    void addRoute(Route route);
    void serve(const Request& request, const Responder& responder);
    Fault takeFault(const Request& request);
    Response answer(const Request& request);

    Options m_options;
    std::deque<School> m_schools;
    Accounts m_accounts;
    std::map<QByteArray, Session> sessions;
    std::vector<Route> routes;
    std::list<PlannedFault> faults;
    std::list<HeldReply> held;
    QList<Request> received;
    HttpServer server;
    std::map<std::type_index, std::shared_ptr<void>> states;
};

template<class T>
T& DemoService::state()
{
    auto& slot = states[typeid(T)];
    if (!slot) {
        if constexpr (std::is_constructible_v<T, DemoService&> && !std::is_aggregate_v<T>)
            slot = std::make_shared<T>(*this);
        else
            slot = std::make_shared<T>();
    }
    return *static_cast<T*>(slot.get());
}

} // namespace demo
