#pragma once

#include "VODFireWorks/VODCookieProperties.h"
#include "VODFireWorks/VODRequestAdapter.h"
#include "net/KWRequestRole.h"

#include <QObject>

#include <list>
#include <optional>

/// Every request to the service passes here, so that one child's data never reaches another.
///
/// - A request belongs to its owner, which its `KWRequestRole` names where it is made: the child's work belongs to the
///   user and the child who were current when it was fired, the account's to that user alone. It is dropped the
///   moment its owner changes: nothing of its reply is kept, not even a cookie. On the next turn it fails as dropped,
///   within `abandon`, so that whoever waits for it hears so once, and the screens among them only stop waiting.
/// - The callbacks of a child's request run for the database that was open when it was asked for, or for that of
///   the callback that asked for it, so a chain's later members too: the record layer refuses them any other. A
///   request asked for by a callback whose database is closed is dropped at once.
/// - The requests that themselves change who is current say so in their role. Those that bind or move the session
///   outlive a change of child once they are sent; those that open a session outlive everything.
/// - While a student-token request runs, no other request is sent and no reply is handed out.
/// - Once the application has taken or refused the outcome of a request that changes who is current, the gate knows
///   which child the service's session serves. When that is not the child on show, or a lost reply leaves it unknown,
///   the session is first taken back to the child on show, and the child's replies that overlapped are dropped;
///   nothing else is sent until it is back.
/// - A request that finds the session expired waits for the one silent re-login, which also takes the new session
///   back to the current child, and is then sent once more.
///
/// Requests leave on the next turn of the event loop, so they carry the cookies as their sender left them; those
/// asked for while the launch holds its work (`launchHold`) leave when it ends.
class KWRequestGate : public QObject, public VODRequestAdapter {
    Q_OBJECT

public:
    static KWRequestGate& shared();

    void perform(const VODRequest& request, Completion completion) override;

    /// Whether no request is waiting or under way, and none has yet to fail as dropped.
    bool isIdle() const { return jobs.empty() && dropped.empty(); }
    /// How many requests are waiting, under way, or have yet to fail as dropped.
    std::size_t requestCount() const { return jobs.size() + dropped.size(); }

signals:
    /// A request's callbacks are about to run: with its reply, or as dropped.
    void requestFinished(const VODRequest& request, bool wasDropped);

private:
    enum class State { Held, Sent, Answered };

    struct Job {
        quint64 id;
        VODRequest request;
        Completion completion;
        KWRequestRole role;
        QString userId;
        /// The generation of the database that a child's request's callbacks may read and write.
        std::optional<quint64> database;
        State state = State::Held;
        /// A step of the gate's own, which the held requests wait for.
        bool isRepair = false;
        bool mayBeRepeated = true;
        /// Held because `response` says that the session has expired.
        bool awaitsReLogin = false;
        QString sessionSentWith{};
        /// The child whom the session served when it was sent.
        QString servedWhenSent{};
        /// The session once the reply's cookies were kept, and whether the reply speaks of that session.
        QString sessionAtReply{};
        bool isOfCurrentSession = false;
        VODResponse response{};
    };
    using JobIterator = std::list<Job>::iterator;

    explicit KWRequestGate(QObject* parent);

    Job& add(const VODRequest& request, Completion completion);
    JobIterator firstJob(const std::function<bool(const Job&)>& matches);
    void advanceSoon();
    void advance();
    bool advanceOneStep();
    void send(Job& job);
    void receive(quint64 id, const VODResponse& response);
    void finish(JobIterator position);
    void settle(const Job& job, const std::optional<VODCookieProperties>& formerCookie);
    bool isChildInDoubt() const;

    void reLogin(const VODResponse& expiry);
    void reLoginFinished(bool succeeded, const VODResponse& response);
    void restoreChild(bool mayReLogin);
    void startRepair(const VODRequest& request, Completion completion);
    void failJobs(State state, VODResponse response);

    void dropIf(const std::function<bool(const Job&)>& isOutdated);
    void failDropped();
    void dropForNewOwner();
    void startAfresh();

    std::list<Job> jobs;
    std::list<Job> dropped;
    quint64 lastId = 0;
    /// The child whom the service's session serves, as the outcomes of the requests that change it tell; none while
    /// it is taken to be the one on show.
    std::optional<QString> servedChild;
    /// A reply that may have moved the session was lost.
    bool isServedChildLost = false;
    /// The session is to be taken back to the child on show even if nothing waits to be sent.
    bool restoresSoon = false;
};
