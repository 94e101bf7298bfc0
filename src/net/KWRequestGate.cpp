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

KWRequestGate::Kind KWRequestGate::kindOf(const VODRequest& request)
{
    static const QHash<QString, Kind> kinds{
        {KWSessionRequest::sessionPath, Kind::SignIn},
        {"/v1/user", Kind::SignIn},
        {"/v1/user/phone", Kind::Binding},
        {"/v1/user-center/bind-student", Kind::Binding},
        {KWSessionRequest::studentTokenPath, Kind::StudentToken},
    };
    return kinds.value(request.relativeUrl, Kind::Ordinary);
}

void KWRequestGate::perform(const VODRequest& request, Completion completion)
{
    add(request, std::move(completion));
    advanceSoon();
}

KWRequestGate::Job& KWRequestGate::add(const VODRequest& request, Completion completion)
{
    const Kind kind = kindOf(request);
    // An ordinary request belongs to the database of the work that asks for it, which a chain's next member asks
    // from the callback of the one before. Asked for by work whose database is closed, it is dropped at once.
    std::optional<quint64> database;
    if (kind == Kind::Ordinary)
        database = FMDatabaseManager::startedUnder().value_or(FMDatabaseManager::generation());
    Job& job = jobs.emplace_back(Job{.id = ++lastId,
                                     .request = request,
                                     .completion = std::move(completion),
                                     .kind = kind,
                                     .userId = center().userId(),
                                     .database = database,
                                     .mayBeRepeated = kind != Kind::SignIn});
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
    const bool isSwitching =
        firstJob([](const Job& job) { return job.kind == Kind::StudentToken && job.state == State::Sent; }) != none;
    const bool isRepairing = firstJob(&Job::isRepair) != none;

    // The switch's own reply goes first: its callback decides which of the others still count.
    auto answered = firstJob([](const Job& job) { return job.state == State::Answered && job.kind != Kind::Ordinary; });
    if (answered == none && !isSwitching)
        answered = firstJob([](const Job& job) { return job.state == State::Answered; });
    if (answered != none) {
        finish(answered);
        return true;
    }

    const auto signIn = firstJob([](const Job& job) { return job.state == State::Held && job.kind == Kind::SignIn; });
    if (signIn != none) {
        send(*signIn);
        return true;
    }

    const auto next = firstJob([](const Job& job) { return job.state == State::Held; });
    if (next == none || isSwitching || isRepairing)
        return false;

    // A request that was refused with a cookie since replaced only needs sending again.
    const auto expired =
        firstJob([](const Job& job) { return job.awaitsReLogin && job.sessionSentWith == currentSession(); });
    if (expired != none)
        reLogin(expired->response);
    else if (childInDoubt && !center().studentId().isEmpty())
        restoreChild(true);
    else
        send(*next);
    return true;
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
    const auto job = firstJob([id](const Job& job) { return job.id == id && job.state == State::Sent; });
    if (job == jobs.end())
        return;

    // A late reply from a former session must not bring that session's cookie back.
    const bool isFromCurrentSession = job->sessionSentWith == currentSession();
    if (isFromCurrentSession || job->kind != Kind::Ordinary)
        VODFireworkHost::sharedHost().keepCookies(response);

    job->response = response;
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
    if (job->kind == Kind::StudentToken && !job->isRepair)
        noteSwitchOutcome(*job, isFromCurrentSession);
}

void KWRequestGate::noteSwitchOutcome(const Job& job, bool isFromCurrentSession)
{
    if (KWNetworkUtil::isSuccess(job.response)) {
        childInDoubt = !isFromCurrentSession;
    } else if (!KWNetworkUtil::replyCode(job.response)) {
        // Only the reply may have been lost, and then the service has switched while the device has not.
        childInDoubt = true;
        failJobs(State::Answered, job.response);
        failJobs(State::Sent, job.response);
    }
}

void KWRequestGate::finish(JobIterator position)
{
    const Job job = std::move(*position);
    jobs.erase(position);

    const bool succeeded = KWNetworkUtil::isSuccess(job.response);
    // A session that may be on another child is not one to come back to after a restart.
    if (succeeded && !job.isRepair && !childInDoubt)
        KWNetworkUtil::saveSessionCookie();
    const FMDatabaseManager::StartedUnder owner(job.database);
    job.completion(succeeded, job.response);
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
    if (succeeded || !sessionChild.isEmpty())
        childInDoubt =
            !sessionChild.isEmpty() && !center().studentId().isEmpty() && sessionChild != center().studentId();
    if (!succeeded)
        return failJobs(State::Held, response);

    if (KWAccount* account = center().account())
        account->applyShowRank(data["showRank"]);
    if (childInDoubt)
        restoreChild(false);
    else
        KWNetworkUtil::saveSessionCookie();
}

void KWRequestGate::restoreChild(bool mayReLogin)
{
    startRepair(KWSessionRequest::studentToken(center().studentId()),
                [this, mayReLogin](bool succeeded, const VODResponse& response) {
                    if (succeeded) {
                        childInDoubt = false;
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
        if (job.state != state || job.kind == Kind::SignIn)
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
            if (!job.isRepair)
                job.completion(false, {.isDropped = true});
        }
        failing.clear();
    });
}

void KWRequestGate::dropForNewOwner()
{
    dropIf([](const Job& job) {
        if (job.kind == Kind::Ordinary || job.isRepair)
            return true;
        // What these would write belongs to the account for which they were sent.
        return job.kind != Kind::SignIn && (job.state == State::Held || job.userId != center().userId());
    });
}

// A sign-in brings its own session and a sign-out needs none, so whatever was renewing the last one is void.
void KWRequestGate::startAfresh()
{
    childInDoubt = false;
    dropIf([](const Job& job) { return job.isRepair || job.request.tag == KWSessionRequest::renewalTag; });
}
