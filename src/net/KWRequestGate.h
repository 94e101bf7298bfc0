#pragma once

#include "VODFireWorks/VODCookieProperties.h"
#include "VODFireWorks/VODRequestAdapter.h"
#include "net/KWRequestRole.h"
#include "net/KWSessionState.h"

#include <QObject>
#include <QTimer>

#include <chrono>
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
///
/// What the gate knows of the child whom the service's session serves is one `KWSessionState`, which the outcome of
/// each request that may move the session changes once the application has taken or refused it. The rules of what
/// goes next read it:
/// - A child's request is sent only while the session is known to serve the child on show, and while no request that
///   may move the session is under way; a child's reply that overlaps one waits for its outcome.
/// - When the session may serve another child, the child's replies that overlapped are dropped, and the session is
///   brought back to the child on show by a step of the gate's own before the next child's request; nothing else is
///   sent until it is back.
/// - A request that finds the session expired waits for the one silent re-login, which also brings the new session
///   back to the child on show, and is then sent once more.
/// - The gate's own steps have a deadline of `repairDeadline`. Past it, or when a step fails or is dropped, the
///   session is unknown, the requests that waited fail, and the next request starts again.
/// - A silent sign-in with the stored login that the service refuses for the account or its password posts
///   `KWNotification::storedLoginRefused`.
///
/// Requests leave on the next turn of the event loop, so they carry the cookies as their sender left them; those
/// asked for while the launch holds its work (`launchHold`) leave when it ends.
class KWRequestGate : public QObject, public VODRequestAdapter {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds repairDeadline{4000};

    static KWRequestGate& shared();

    void perform(const VODRequest& request, Completion completion) override;

    /// Whether no request is waiting or under way, and none has yet to fail as dropped.
    bool isIdle() const { return jobs.empty() && dropped.empty(); }
    /// How many requests are waiting, under way, or have yet to fail as dropped.
    std::size_t requestCount() const { return jobs.size() + dropped.size(); }
    const KWSessionState& sessionState() const { return session; }

signals:
    /// A request's callbacks are about to run: with its reply, or as dropped.
    void requestFinished(const VODRequest& request, bool wasDropped);

private:
    enum class State { Held, Sent, Answered };
    /// The gate's own steps.
    enum class Repair { None, ReLogin, Return };

    struct Job {
        quint64 id;
        VODRequest request;
        Completion completion;
        KWRequestRole role;
        QString userId;
        /// The generation of the database that a child's request's callbacks may read and write.
        std::optional<quint64> database;
        State state = State::Held;
        Repair repair = Repair::None;
        /// A return that finds the session expired may start a re-login.
        bool mayReLogin = false;
        bool mayBeRepeated = true;
        /// Held because `response` says that the session has expired.
        bool awaitsReLogin = false;
        QString sessionSentWith{};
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
    bool isSessionMoving();
    bool needsReturn() const;
    void send(Job& job);
    void receive(quint64 id, const VODResponse& response);
    void finish(JobIterator position);
    KWSessionState::Outcome outcomeOf(const Job& job) const;
    bool speaksOfSessionInUse(const Job& job) const;
    void settle(const Job& job, const std::optional<VODCookieProperties>& formerCookie);

    void reLogin(const VODResponse& expiry);
    void restoreChild(bool mayReLogin);
    void startRepair(VODRequest request, Repair repair, bool mayReLogin = false);
    void finishRepair(const Job& job);
    void finishReLogin(const Job& job);
    void finishReturn(const Job& job);
    void repairTimedOut();
    void failJobs(State state, VODResponse response);
    void announceRefusedLogin(const Job& job) const;

    void dropIf(const std::function<bool(const Job&)>& isOutdated);
    void failDropped();
    void dropForNewOwner();
    void startAfresh();

    std::list<Job> jobs;
    std::list<Job> dropped;
    quint64 lastId = 0;
    KWSessionState session = KWSessionState::unknown();
    QTimer repairTimer;
};
