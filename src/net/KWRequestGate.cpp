#include "net/KWRequestGate.h"

#include "VODFireWorks/VODFireworkHost.h"
#include "app/AuthorizationCenter.h"
#include "app/db/FMDatabaseManager.h"
#include "net/KWNetworkUtil.h"
#include "net/KWSessionRequest.h"
#include "platform/LaunchHold.h"
#include "platform/Lifetime.h"

#include <QCoreApplication>

namespace {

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

} // namespace

KWRequestGate& KWRequestGate::shared()
{
    static auto* gate = new KWRequestGate(QCoreApplication::instance());
    return *gate;
}

KWRequestGate::KWRequestGate(QObject* parent)
    : QObject(parent)
{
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

bool KWRequestGate::advanceOneStep()
{
    const auto none = jobs.end();
    // A request that overlaps a switch may be answered for either child, so even its reply waits for the outcome.
    const bool isSwitching = firstJob([](const Job& job) {
                                 return job.role.change == KWSessionChange::MovesToChild && job.state == State::Sent;
                             }) != none;
    const bool isRepairing = firstJob(&Job::isRepair) != none;

    // The switch's own reply goes first: its callback decides which of the others still count.
    auto answered = firstJob(
        [](const Job& job) { return job.state == State::Answered && job.role.change != KWSessionChange::None; });
    if (answered == none && !isSwitching)
        answered = firstJob([](const Job& job) { return job.state == State::Answered; });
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

    const auto next = firstJob([](const Job& job) { return job.state == State::Held; });
    if (isSwitching || isRepairing || (next == none && !restoresSoon))
        return false;
    restoresSoon = false;

    // A request that was refused with a cookie since replaced only needs sending again.
    const auto expired =
        firstJob([](const Job& job) { return job.awaitsReLogin && job.sessionSentWith == currentSession(); });
    if (expired != none)
        reLogin(expired->response);
    else if (isChildInDoubt() && (next == none || next->role.change != KWSessionChange::MovesToChild))
        restoreChild(true);
    else if (next != none)
        send(*next);
    else
        return false;
    return true;
}

void KWRequestGate::send(Job& job)
{
    job.state = State::Sent;
    job.awaitsReLogin = false;
    job.sessionSentWith = currentSession();
    job.servedWhenSent = servedChild.value_or(center().studentId());
    VODFireworkHost::sharedHost().send(job.request, [this, id = job.id](const VODResponse& response) {
        receive(id, response);
        advance();
    });
}

void KWRequestGate::receive(quint64 id, const VODResponse& response)
{
    const auto job = firstJob([id](const Job& job) { return job.id == id && job.state == State::Sent; });
    if (job == jobs.end())
        return;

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

    const bool succeeded = KWNetworkUtil::isSuccess(job.response);
    // Whether the application takes what such a request did to the session, only its callback can tell.
    const bool isSettledHere = job.role.change != KWSessionChange::None && !job.isRepair;
    std::optional<VODCookieProperties> formerCookie;
    if (const KWAccount* account = center().account(); account && isSettledHere)
        formerCookie = account->cookieProperty;
    // A session that may be on another child is not one to come back to after a restart.
    if (succeeded && !job.isRepair && !isChildInDoubt())
        KWNetworkUtil::saveSessionCookie();
    if (!job.isRepair)
        emit requestFinished(job.request, false);
    {
        const FMDatabaseManager::StartedUnder owner(job.database);
        job.completion(succeeded, job.response);
    }
    if (isSettledHere)
        settle(job, formerCookie);
}

// What the reply tells of the child whom the session serves counts only when the session it speaks of is still the
// one in use: a refused sign-in puts the former session back.
void KWRequestGate::settle(const Job& job, const std::optional<VODCookieProperties>& formerCookie)
{
    if (job.isOfCurrentSession && job.sessionAtReply == currentSession()) {
        const bool succeeded = KWNetworkUtil::isSuccess(job.response);
        const bool isAnswered = KWNetworkUtil::replyCode(job.response).has_value();
        const QString asked = job.request.parameters.value("studentId").toString();
        switch (job.role.change) {
        case KWSessionChange::Opens:
            // Even a refusal for want of a phone number opens a session, on the default child like any other.
            if (job.sessionAtReply != job.sessionSentWith) {
                const QString child = job.response.json["data"]["studentId"].text();
                servedChild = child.isEmpty() ? std::nullopt : std::optional(child);
                isServedChildLost = false;
            }
            break;
        case KWSessionChange::Binds:
            if (!isAnswered && job.servedWhenSent.isEmpty() && !asked.isEmpty())
                isServedChildLost = true;
            else
                servedChild = succeeded && job.servedWhenSent.isEmpty() ? asked : job.servedWhenSent;
            break;
        case KWSessionChange::MovesToChild:
            // Only the reply may have been lost, and then the service may have switched while the device has not.
            if (!isAnswered)
                isServedChildLost = true;
            else
                servedChild = succeeded ? asked : job.servedWhenSent;
            if (succeeded)
                isServedChildLost = false;
            break;
        case KWSessionChange::None:
            break;
        }
    }
    if (!isChildInDoubt())
        return;

    // The session's cookie stays as it was before the outcome that the application did not take.
    KWAccount* account = center().account();
    if (formerCookie && account && job.role.change != KWSessionChange::Opens && job.userId == account->userId)
        account->cookieProperty = *formerCookie;
    // What overlapped may have been answered for the other child.
    dropIf([](const Job& other) { return isChildsWork(other.role) && other.state != State::Held; });
    restoresSoon = true;
}

bool KWRequestGate::isChildInDoubt() const
{
    const QString shown = center().studentId();
    return !shown.isEmpty() && (isServedChildLost || (servedChild && *servedChild != shown));
}

void KWRequestGate::reLogin(const VODResponse& expiry)
{
    const KWAccountPerferenceSetting* login = center().accountPerferenceSetting();
    if (!login || login->userInputLoginName.isEmpty())
        return failJobs(State::Held, expiry);

    startRepair(KWSessionRequest::session(login->userInputLoginName, login->userInputPassword),
                std::bind_front(&KWRequestGate::reLoginFinished, this));
}

void KWRequestGate::reLoginFinished(bool succeeded, const VODResponse& response)
{
    for (Job& job : jobs)
        job.awaitsReLogin = false;

    // A session of another user is no renewal of this one's: its cookie goes, and the held requests fail.
    const Json data = response.json["data"];
    if (const QString named = data["userId"].text(); !named.isEmpty() && named != center().userId()) {
        KWNetworkUtil::setCookieForLocallyLogin();
        return failJobs(State::Held, {.transportError = "The session reply names another user"});
    }

    // Even a refusal for want of a phone number opens a session, on the default child like any other.
    const QString sessionChild = data["studentId"].text();
    if (succeeded || !sessionChild.isEmpty()) {
        servedChild = sessionChild.isEmpty() ? std::nullopt : std::optional(sessionChild);
        isServedChildLost = false;
    }
    if (!succeeded)
        return failJobs(State::Held, response);

    if (KWAccount* account = center().account())
        account->applyShowRank(data["showRank"]);
    if (isChildInDoubt())
        restoreChild(false);
    else
        KWNetworkUtil::saveSessionCookie();
}

void KWRequestGate::restoreChild(bool mayReLogin)
{
    const QString child = center().studentId();
    startRepair(KWSessionRequest::studentToken(child),
                [this, child, mayReLogin](bool succeeded, const VODResponse& response) {
                    if (succeeded) {
                        servedChild = child;
                        isServedChildLost = false;
                        KWNetworkUtil::saveSessionCookie();
                    } else if (mayReLogin && KWNetworkUtil::isSessionExpired(response)) {
                        reLogin(response);
                    } else {
                        failJobs(State::Held, response);
                    }
                });
}

void KWRequestGate::startRepair(const VODRequest& request, Completion completion)
{
    Job& job = add(request, std::move(completion));
    job.isRepair = true;
    job.mayBeRepeated = false;
    send(job);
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

void KWRequestGate::dropIf(const std::function<bool(const Job&)>& isOutdated)
{
    for (auto job = jobs.begin(); job != jobs.end();) {
        const auto next = std::next(job);
        if (isOutdated(*job))
            dropped.splice(dropped.end(), jobs, job);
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
            if (job.isRepair)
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
        if (job.isRepair)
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

// A sign-in brings its own session and a sign-out needs none, so whatever was renewing the last one is void.
void KWRequestGate::startAfresh()
{
    servedChild.reset();
    isServedChildLost = false;
    restoresSoon = false;
    dropIf([](const Job& job) { return job.isRepair || job.role.renews; });
}
