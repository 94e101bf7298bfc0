#include "net/KWRequestGate.h"

#include "VODFireWorks/VODFireworkHost.h"
#include "app/AuthorizationCenter.h"
#include "app/KWNotifications.h"
#include "app/db/FMDatabaseManager.h"
#include "net/KWNetworkUtil.h"
#include "net/KWSessionRequest.h"
#include "platform/LaunchHold.h"
#include "platform/Lifetime.h"
#include "platform/NotificationCenter.h"

#include <QCoreApplication>

namespace {

using Outcome = KWSessionState::Outcome;

bool isChildsWork(const KWRequestRole& role)
{
    return role.owner == KWRequestOwner::Child && role.change == KWSessionChange::None;
}

AuthorizationCenter& center()
{
    return AuthorizationCenter::defaultCenter();
}

QString currentSession()
{
    return KWNetworkUtil::sessionCookie().value("Value");
}

/// The child whom a request that may move the session names: the one a session reply opens on, or the one a switch
/// moves to.
QString namedChild(const VODRequest& request, const VODResponse& response)
{
    switch (KWRequestRole::of(request).change) {
    case KWSessionChange::Opens:
        return response.json["data"]["studentId"].text();
    case KWSessionChange::MovesToChild:
        return request.parameters.value("studentId").toString();
    case KWSessionChange::Binds:
    case KWSessionChange::None:
        break;
    }
    return {};
}

} // namespace

KWRequestGate& KWRequestGate::shared()
{
    static auto* gate = new KWRequestGate(QCoreApplication::instance());
    return *gate;
}

KWRequestGate::KWRequestGate(QObject* parent)
    : QObject(parent)
{
    repairTimer.setSingleShot(true);
    repairTimer.setInterval(repairDeadline);
    connect(&repairTimer, &QTimer::timeout, this, &KWRequestGate::repairTimedOut);
    connect(&center(), &AuthorizationCenter::userOrStudentChanged, this, &KWRequestGate::dropForNewOwner);
    connect(&center(), &AuthorizationCenter::accountDidSignedIn, this, &KWRequestGate::startAfresh);
    connect(&center(), &AuthorizationCenter::logoutFinished, this, [this] {
        KWNetworkUtil::setSessionCookie({});
        startAfresh();
    });
}

void KWRequestGate::perform(const VODRequest& request, Completion completion)
{
    add(request, std::move(completion));
    advanceSoon();
}

KWRequestGate::Job& KWRequestGate::add(const VODRequest& request, Completion completion)
{
    const KWRequestRole role = KWRequestRole::of(request);
    // A child's request belongs to the database of the work that asks for it, which a chain's next member asks
    // from the callback of the one before. Asked for by work whose database is closed, it is dropped at once.
    std::optional<quint64> database;
    if (isChildsWork(role))
        database = FMDatabaseManager::startedUnder().value_or(FMDatabaseManager::generation());
    Job& job = jobs.emplace_back(Job{.id = ++lastId,
                                     .request = request,
                                     .completion = std::move(completion),
                                     .role = role,
                                     .userId = center().userId(),
                                     .database = database,
                                     .mayBeRepeated = role.change != KWSessionChange::Opens});
    if (database && *database != FMDatabaseManager::generation())
        dropIf([id = job.id](const Job& candidate) { return candidate.id == id; });
    return job;
}

KWRequestGate::JobIterator KWRequestGate::firstJob(const std::function<bool(const Job&)>& matches)
{
    return std::ranges::find_if(jobs, matches);
}

void KWRequestGate::advanceSoon()
{
    QMetaObject::invokeMethod(this, &KWRequestGate::advance, Qt::QueuedConnection);
}

// Any callback may fire requests or change who is current, so each step looks at the jobs afresh.
void KWRequestGate::advance()
{
    // What is asked for before the launch's first frame leaves right after it, in order.
    if (launchHold::isHolding())
        return launchHold::whenReleased(this, [this] { advance(); });
    while (advanceOneStep()) {
    }
}

// A sign-in opens a session of its own: what is sent meanwhile goes with the session that it carries.
bool KWRequestGate::isSessionMoving()
{
    return firstJob([](const Job& job) {
               const bool moves =
                   job.role.change == KWSessionChange::Binds || job.role.change == KWSessionChange::MovesToChild;
               return job.state == State::Sent && (moves || job.repair != Repair::None);
           }) != jobs.end();
}

bool KWRequestGate::needsReturn() const
{
    const QString shown = center().studentId();
    return !shown.isEmpty() && !session.serves(shown);
}

// The order of what goes next. What the session serves is `session`'s alone; these rules only read it.
bool KWRequestGate::advanceOneStep()
{
    const auto none = jobs.end();
    const bool isMoving = isSessionMoving();
    const bool isRepairing = firstJob([](const Job& job) { return job.repair != Repair::None; }) != none;

    // The reply of a request that may move the session goes first: its outcome decides which of the others still
    // count. A child's reply that overlaps such a request may be of either child, so it waits for that outcome.
    auto answered = firstJob(
        [](const Job& job) { return job.state == State::Answered && job.role.change != KWSessionChange::None; });
    if (answered == none) {
        answered = firstJob([isMoving](const Job& job) {
            return job.state == State::Answered && !(isMoving && isChildsWork(job.role));
        });
    }
    if (answered != none) {
        finish(answered);
        return true;
    }

    const auto signIn =
        firstJob([](const Job& job) { return job.state == State::Held && job.role.change == KWSessionChange::Opens; });
    if (signIn != none) {
        send(*signIn);
        return true;
    }
    if (isRepairing)
        return false;

    // A request that was refused with a cookie since replaced only needs sending again.
    if (const auto expired =
            firstJob([](const Job& job) { return job.awaitsReLogin && job.sessionSentWith == currentSession(); });
        expired != none) {
        if (isMoving)
            return false;
        reLogin(expired->response);
        return true;
    }

    for (Job& job : jobs) {
        if (job.state != State::Held)
            continue;
        const bool isAccountsOwn =
            job.role.owner == KWRequestOwner::Account && job.role.change == KWSessionChange::None;
        if (isAccountsOwn) {
            send(job);
            return true;
        }
        if (isMoving)
            continue;
        // A switch brings the session to a child itself; a child's request waits until it serves the one on show.
        if (isChildsWork(job.role) && needsReturn()) {
            restoreChild(true);
            return true;
        }
        send(job);
        return true;
    }
    return false;
}

void KWRequestGate::send(Job& job)
{
    job.state = State::Sent;
    job.awaitsReLogin = false;
    job.sessionSentWith = currentSession();
    VODFireworkHost::sharedHost().send(job.request, [this, id = job.id](const VODResponse& response) {
        receive(id, response);
        advance();
    });
}

void KWRequestGate::receive(quint64 id, const VODResponse& response)
{
    // A repair that ran past its deadline is gone, and its late reply with it.
    const auto job = firstJob([id](const Job& job) { return job.id == id && job.state == State::Sent; });
    if (job == jobs.end())
        return;
    if (job->repair != Repair::None)
        repairTimer.stop();

    // A late reply from a former session must not bring that session's cookie back.
    const bool isFromCurrentSession = job->sessionSentWith == currentSession();
    if (isFromCurrentSession || job->role.change != KWSessionChange::None)
        VODFireworkHost::sharedHost().keepCookies(response);

    job->response = response;
    job->sessionAtReply = currentSession();
    job->isOfCurrentSession = isFromCurrentSession || job->role.change == KWSessionChange::Opens;
    if (job->mayBeRepeated && KWNetworkUtil::isSessionExpired(response)) {
        job->state = State::Held;
        job->mayBeRepeated = false;
        job->awaitsReLogin = true;
        // The refusal may itself have replaced or removed the cookie.
        if (isFromCurrentSession)
            job->sessionSentWith = currentSession();
        return;
    }

    job->state = State::Answered;
}

void KWRequestGate::finish(JobIterator position)
{
    const Job job = std::move(*position);
    jobs.erase(position);
    announceRefusedLogin(job);
    if (job.repair != Repair::None)
        return finishRepair(job);

    const bool succeeded = KWNetworkUtil::isSuccess(job.response);
    // Whether the application takes what such a request did to the session, only its callback can tell.
    const bool movesSession = job.role.change != KWSessionChange::None;
    std::optional<VODCookieProperties> formerCookie;
    if (const KWAccount* account = center().account(); account && movesSession)
        formerCookie = account->cookieProperty;
    // A session that may be on another child is not one to come back to after a restart.
    if (succeeded && !needsReturn())
        KWNetworkUtil::saveSessionCookie();
    emit requestFinished(job.request, false);
    {
        const FMDatabaseManager::StartedUnder owner(job.database);
        job.completion(succeeded, job.response);
    }
    if (movesSession)
        settle(job, formerCookie);
}

// Codes 10 and 11 refuse a sign-in for want of a phone number or a child, yet open a session, which the application
// takes. A sign-in is taken when the session in use is still the one its reply speaks of: a refused one puts the
// former session back. A switch is taken when its child is the one on show.
KWSessionState::Outcome KWRequestGate::outcomeOf(const Job& job) const
{
    const auto code = KWNetworkUtil::replyCode(job.response);
    if (!code)
        return Outcome::TransportFailure;
    const bool opens = job.role.change == KWSessionChange::Opens;
    const bool opensAnyway = opens && (code == KWReplyCode::noPhoneBound || code == KWReplyCode::noChildBound);
    if (!KWNetworkUtil::isSuccess(job.response) && !opensAnyway)
        return Outcome::FailureCode;
    switch (job.role.change) {
    case KWSessionChange::Opens:
        return job.sessionAtReply == currentSession() ? Outcome::Taken : Outcome::Refused;
    case KWSessionChange::MovesToChild:
        return job.repair != Repair::None || center().studentId() == namedChild(job.request, job.response)
                   ? Outcome::Taken
                   : Outcome::Refused;
    case KWSessionChange::Binds:
    case KWSessionChange::None:
        break;
    }
    return Outcome::Taken;
}

// A reply says nothing of the session in use when it speaks of another: a reply of a former session, or a session
// reply that brought a session of its own, which the application put away for the former one.
bool KWRequestGate::speaksOfSessionInUse(const Job& job) const
{
    if (!job.isOfCurrentSession)
        return false;
    if (job.sessionAtReply == currentSession())
        return true;
    const bool putAway = job.sessionAtReply != job.sessionSentWith && job.sessionSentWith == currentSession();
    return job.role.change == KWSessionChange::Opens && !putAway;
}

void KWRequestGate::settle(const Job& job, const std::optional<VODCookieProperties>& formerCookie)
{
    if (speaksOfSessionInUse(job))
        session = session.after(job.role.change, outcomeOf(job), namedChild(job.request, job.response));
    if (!needsReturn())
        return;

    // The session's cookie stays as it was before the outcome that the application did not take.
    KWAccount* account = center().account();
    if (formerCookie && account && job.role.change != KWSessionChange::Opens && job.userId == account->userId)
        account->cookieProperty = *formerCookie;
    // What overlapped may have been answered for the other child.
    dropIf([](const Job& other) { return isChildsWork(other.role) && other.state != State::Held; });
}

void KWRequestGate::reLogin(const VODResponse& expiry)
{
    const KWAccountPerferenceSetting* login = center().accountPerferenceSetting();
    if (!login || login->userInputLoginName.isEmpty())
        return failJobs(State::Held, expiry);
    startRepair(KWSessionRequest::session(login->userInputLoginName, login->userInputPassword, true), Repair::ReLogin);
}

void KWRequestGate::restoreChild(bool mayReLogin)
{
    startRepair(KWSessionRequest::studentToken(center().studentId()), Repair::Return, mayReLogin);
}

void KWRequestGate::startRepair(VODRequest request, Repair repair, bool mayReLogin)
{
    Job& job = add(request, [](bool, const VODResponse&) {});
    job.repair = repair;
    job.mayReLogin = mayReLogin;
    job.mayBeRepeated = false;
    session = KWSessionState::restoring(center().studentId());
    repairTimer.start();
    send(job);
}

void KWRequestGate::finishRepair(const Job& job)
{
    if (job.repair == Repair::ReLogin)
        finishReLogin(job);
    else
        finishReturn(job);
}

void KWRequestGate::finishReLogin(const Job& job)
{
    for (Job& other : jobs)
        other.awaitsReLogin = false;

    // A session of another user is no renewal of this one's: its cookie goes, and the held requests fail.
    const Json data = job.response.json["data"];
    if (const QString named = data["userId"].text(); !named.isEmpty() && named != center().userId()) {
        KWNetworkUtil::setCookieForLocallyLogin();
        session = session.after(KWSessionChange::Opens, Outcome::Refused, {});
        return failJobs(State::Held, {.transportError = "The session reply names another user"});
    }

    session = session.after(KWSessionChange::Opens, outcomeOf(job), namedChild(job.request, job.response));
    if (!KWNetworkUtil::isSuccess(job.response))
        return failJobs(State::Held, job.response);

    if (KWAccount* account = center().account())
        account->applyShowRank(data["showRank"]);
    if (needsReturn())
        restoreChild(false);
    else
        KWNetworkUtil::saveSessionCookie();
}

void KWRequestGate::finishReturn(const Job& job)
{
    session = session.after(KWSessionChange::MovesToChild, outcomeOf(job), namedChild(job.request, job.response));
    if (KWNetworkUtil::isSuccess(job.response))
        KWNetworkUtil::saveSessionCookie();
    else if (job.mayReLogin && KWNetworkUtil::isSessionExpired(job.response))
        reLogin(job.response);
    else
        failJobs(State::Held, job.response);
}

// The late reply is not waited for: the requests that waited fail, and the next one starts a new repair.
void KWRequestGate::repairTimedOut()
{
    const auto repair = firstJob([](const Job& job) { return job.repair != Repair::None && job.state == State::Sent; });
    if (repair == jobs.end())
        return;
    session = session.after(repair->role.change, Outcome::TimedOut, {});
    jobs.erase(repair);
    for (Job& job : jobs)
        job.awaitsReLogin = false;
    failJobs(State::Held, {.transportError = "The session was not brought back in time"});
    advanceSoon();
}

// The response is copied because it may belong to one of the jobs.
void KWRequestGate::failJobs(State state, VODResponse response)
{
    for (Job& job : jobs) {
        if (job.state != state || job.role.change == KWSessionChange::Opens)
            continue;
        job.state = State::Answered;
        job.awaitsReLogin = false;
        job.response = response;
    }
}

// A silent sign-in with the stored login is made for whoever is signed in; when the service no longer knows that
// login or its password, only the parent can mend it.
void KWRequestGate::announceRefusedLogin(const Job& job) const
{
    const auto code = KWNetworkUtil::replyCode(job.response);
    const bool isStoredLogin = job.role.change == KWSessionChange::Opens && job.role.renews;
    if (!isStoredLogin || (code != KWReplyCode::unknownAccount && code != KWReplyCode::wrongPassword))
        return;
    NotificationCenter::post(KWNotification::storedLoginRefused,
                             QJsonObject{{"code", *code}, {"msg", job.response.json["msg"].text()}});
}

void KWRequestGate::dropIf(const std::function<bool(const Job&)>& isOutdated)
{
    for (auto job = jobs.begin(); job != jobs.end();) {
        const auto next = std::next(job);
        if (isOutdated(*job)) {
            // What a dropped request that was under way did to the session is never known.
            if (job->state != State::Held && job->role.change != KWSessionChange::None)
                session = session.after(job->role.change, Outcome::Dropped, {});
            if (job->repair != Repair::None)
                repairTimer.stop();
            dropped.splice(dropped.end(), jobs, job);
        }
        job = next;
    }
    QMetaObject::invokeMethod(this, &KWRequestGate::failDropped, Qt::QueuedConnection);
    advanceSoon();
}

// The gate's own steps have nobody else waiting for them.
void KWRequestGate::failDropped()
{
    std::list<Job> failing = std::exchange(dropped, {});
    abandon([&] {
        for (const Job& job : failing) {
            const FMDatabaseManager::StartedUnder owner(job.database);
            if (job.repair != Repair::None)
                continue;
            emit requestFinished(job.request, true);
            job.completion(false, {.isDropped = true});
        }
        failing.clear();
    });
}

void KWRequestGate::dropForNewOwner()
{
    dropIf([user = center().userId()](const Job& job) {
        if (job.repair != Repair::None)
            return true;
        const bool isOtherUsers = job.userId != user;
        switch (job.role.change) {
        case KWSessionChange::None:
            return job.role.owner == KWRequestOwner::Child || isOtherUsers;
        case KWSessionChange::Opens:
            return false;
        case KWSessionChange::Binds:
        case KWSessionChange::MovesToChild:
            // What these would write belongs to the account for which they were sent.
            return job.state == State::Held || isOtherUsers;
        }
        return true;
    });
}

// A sign-in brings its own session, on the account's child, and a sign-out leaves none; whatever was renewing the
// last one is void.
void KWRequestGate::startAfresh()
{
    dropIf([](const Job& job) { return job.repair != Repair::None || job.role.renews; });
    const QString child = center().studentId();
    session = center().account() && !child.isEmpty() ? KWSessionState::known(child) : KWSessionState::unknown();
}
