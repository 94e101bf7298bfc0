/*
 * Checks the sign-in services below the screens: which requests they send, what they write to the
 * account in memory and on disk, and what must stay when a step fails or is overtaken. A sign-in
 * asks for a session and then for the account information, so most tests spoil one of the two
 * replies and compare the account with a copy taken before. Many then call restart(), which drops
 * the state in memory and restores the stored account, so a wrong write shows in both places.
 * Tables of cases run the same expectations over several replies and ways to sign in.
 */
#include "VODFireWorks/VODFireworkHost.h"
#include "account/model/KWAccountCenterService.h"
#include "account/model/KWChildsService.h"
#include "account/model/KWLogInAndOutService.h"
#include "app/KWDataBaseUtility.h"
#include "app/KWNotifications.h"
#include "app/db/FMDatabaseManager.h"
#include "net/KWNetworkUtil.h"
#include "net/KWRequest.h"
#include "platform/Digest.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "support/ServiceTest.h"

#include <QDirIterator>

namespace {

using namespace demo::sample;

constexpr auto sessionPath = "/v1/user/user-session";
constexpr auto tokenPath = "/v1/user/student-token";
constexpr auto accountInfoPath = "/mapi/v1/user-center/account-info";

class SignInServiceTest : public ServiceTest {
protected:
    // One outcome for each step of the chain, because the first may succeed while the second
    // fails.
    struct Attempt {
        Outcome<> login;
        Outcome<> accountInfo;
    };

    Attempt attempt(const demo::Login& login)
    {
        Attempt attempt;
        KWLogInAndOutService::loginAndGetAccountInfoInChainWithLoginName(
            login.name, login.password, attempt.login.success(), attempt.login.failure(), attempt.accountInfo.success(),
            attempt.accountInfo.failure());
        settle();
        return attempt;
    }

    /// Forgets all that is not on the disk, and starts up again.
    static void restart()
    {
        // The account and both cookies live in memory and would hide a value that was never
        // stored, so they go before the restore. The assertion at the end leaves only this
        // function, and a test goes on after it.
        center().setAccount(std::nullopt);
        VODFireworkHost::sharedHost().cookieStorage().removeCookiesNamed("region");
        KWNetworkUtil::setSessionCookie({});
        ASSERT_TRUE(KWLogInAndOutService::restoreLocalAccount());
    }

    // One way to fill the account: the endpoint whose reply a test spoils, and the call that makes
    // the service ask it.
    struct FillingReply {
        const char* what;
        QString endpoint;
        /// A member of its "data" that the account keeps; empty when it keeps none.
        QString member;
        // Starts the action and reports its end to the given outcome. Where a lambda captures the
        // outcome it copies it, and the test still reads the result from its own.
        std::function<void(const Outcome<>& outcome)> run;
    };

    /// Every reply whose "data" goes into the account.
    std::vector<FillingReply> repliesThatFillTheAccount()
    {
        return {
            {"a sign-in", sessionPath, "studentName",
             [](const Outcome<>& o) {
                 // The success of the session step is left empty, so the outcome succeeds only
                 // with the account information, while a failure of either step ends it. This
                 // entry signs in another parent than the one signed in before, which shows
                 // whether a damaged reply has replaced the account.
                 KWLogInAndOutService::loginAndGetAccountInfoInChainWithLoginName(
                     otherParent.name, otherParent.password, {}, o.failure(), o.success(), o.failure());
             }},
            {"its account information", accountInfoPath, "nickname",
             [](const Outcome<>& o) {
                 // The same chain for the parent already signed in; here the second reply is the
                 // one to be spoiled.
                 KWLogInAndOutService::loginAndGetAccountInfoInChainWithLoginName(
                     parent.name, parent.password, {}, o.failure(), o.success(), o.failure());
             }},
            {"a switch of child", "/v1/user/student-token", "nickname",
             [this](const Outcome<>& o) {
                 KWChildsService::switchChildWithStudentId(
                     service.sampleChild(1).id, 1, [o](const QList<KWClassTeacher>&) { o.success()(); }, o.failure());
             }},
            {"a new picture", "/v1/user-center/public-info", "updatedAvatar",
             [](const Outcome<>& o) {
                 KWAccountCenterService::updatePersionalProfileWithDictionary({{"avatar", "a.png"}}, o.success(),
                                                                              o.failure());
             }},
            {"a change of password", "/v1/user-center/password", "",
             [](const Outcome<>& o) {
                 // Old and new password are the same, so the sign-ins that follow in a loop keep
                 // working.
                 KWAccountCenterService::resetPasswordWithOriginalPassword(parent.password, parent.password,
                                                                           o.success(), o.failure());
             }},
        };
    }

    /// Gives every field that the account information writes a value of its own, stores the account and returns it.
    static KWAccount storeEveryFieldOfTheAccountInformation()
    {
        // Works on the live account and returns a copy of it, which later changes do not reach.
        // The values differ from the sample data, so a field that a failed step touched stands out
        // in the comparison.
        KWAccount& stored = account();
        stored.avatar = "https://img.example.org/lin.png@base@tag=imgScale&w=100?v=3";
        stored.nickname = "林爸";
        stored.gender = "男";
        stored.regionCode = "001044";
        stored.regionName = "广东";
        stored.schoolId = "31";
        stored.schoolName = "第三中学";
        stored.schoolRegionCode = "001044";
        stored.learnningStage = "高中";
        stored.examYear = "2027";
        stored.scienceType = "其他";
        stored.examSubject = {"物理", "化学"};
        stored.accountName = "linjianguo";
        stored.isAllowSetAccountName = true;
        stored.bindingPhoneNumber = "13800138000";
        stored.bindingEmail = "lin@example.org";
        stored.bindingStudentRollNo = "G2027001";
        stored.bindingStudentNumber = {"20250101", "20250102"};
        stored.bindingStudentTestTicket = {"K01"};
        EXPECT_TRUE(center().updateAccountLocalStore());
        return stored;
    }

    /// The same, but for what each sign-in makes new: its time and its session.
    static void expectAsBefore(KWAccount account, const KWAccount& before)
    {
        // The account comes in by value, so evening out these two fields does not touch the live
        // one.
        account.lastLoginTimestamp = before.lastLoginTimestamp;
        account.cookieProperty = before.cookieProperty;
        EXPECT_EQ(account, before);
    }

    /// The account information that the service gives for the cookies as they are.
    Json askWhoIsSignedIn()
    {
        // Clears the record first, so the paths checked below belong to this one question.
        service.clearRequests();
        const Outcome<Json> outcome;
        KWRequest::get(accountInfoPath, {}, outcome.success(), outcome.failure());
        EXPECT_TRUE(outcome.succeeds());
        // A sign-in refused on the session in use leaves its child unknown, and the gate brings it back on that
        // same session first.
        EXPECT_THAT(requestedPaths(), testing::AnyOf(testing::ElementsAre(accountInfoPath),
                                                     testing::ElementsAre(tokenPath, accountInfoPath)))
            << "the session was not a live one";
        return outcome.value();
    }
};

TEST_F(SignInServiceTest, ASignInOpensASessionAndCompletesTheAccount)
{
    const demo::Pupil& child = service.sampleChild();
    // Gives the school a region other than the one in use, so the region cookie shows from which
    // request on the reply counts.
    service.once(accountInfoPath).setMember("school", QJsonObject{{"code", "001044"}});
    const Attempt signingIn = attempt(parent);
    EXPECT_TRUE(signingIn.login.succeeds());
    ASSERT_TRUE(signingIn.accountInfo.succeeds());

    // Exactly these two requests, in this order.
    EXPECT_EQ(requestedPaths(), (QStringList{sessionPath, accountInfoPath}));
    EXPECT_EQ(service.lastRequest(sessionPath).parameters,
              (QMap<QString, QString>{{"account", parent.name},
                                      {"pass", "6e9bece1914809fb8493146417e722f6"},
                                      {"deviceType", "2"},
                                      {"roleType", "2"}}));
    EXPECT_EQ(account().userId, parent.userId);
    EXPECT_EQ(account().bindingStudentRollNo, child.rollNumber);
    // The database is chosen by user and child together, so children of one parent do not share a
    // file.
    EXPECT_EQ(FMDatabaseManager::path(), KWDataBaseUtility::studentDataBasePath(parent.userId, child.id));

    // The account information was itself asked with the former region, 001011. Its reply brings
    // 001044, which the next request must carry.
    EXPECT_EQ(service.lastRequest().cookie("region"), "001011");
    askWhoIsSignedIn();
    EXPECT_EQ(service.lastRequest().cookie("region"), "001044");
}

TEST_F(SignInServiceTest, AReturningAccountKeepsItsSettingsButNotItsChosenChild)
{
    signIn();
    center().accountPerferenceSetting()->localNotificationHour = 19;
    center().accountPerferenceSetting()->userKeyValue["guide"] = true;
    // Copied after the settings were made and before the switch, so it still has the former child
    // index. The switch must not survive the new sign-in.
    KWAccountPerferenceSetting expected = *center().accountPerferenceSetting();
    switchToChild(1);
    center().logout();

    signIn(otherParent);
    // Another account starts without the hour 19, so settings do not leak from one account to the
    // next.
    EXPECT_EQ(center().accountPerferenceSetting()->localNotificationHour, std::nullopt);

    // Signs in by account name instead of phone number. The user id is the same, so the stored
    // settings must be found, and only the login name typed last differs.
    signIn({"linjianguo", parent.password, parent.userId});
    expected.userInputLoginName = "linjianguo";
    EXPECT_EQ(*center().accountPerferenceSetting(), expected);
    EXPECT_EQ(account().studentId, service.sampleChild(0).id);
}

TEST_F(SignInServiceTest, AnAccountThatNeedsBindingIsSignedInThoughItFails)
{
    for (const auto& [login, code] : {std::pair{withoutPhone, 10}, std::pair{withoutChild, 11}}) {
        // Signs in a complete account first in each round, so the restart below can show that the
        // unfinished one has taken its place.
        signIn();
        const Attempt signingIn = attempt(login);
        ASSERT_TRUE(signingIn.login.fails());
        EXPECT_EQ(signingIn.login.error().errorCode, code);
        // The chain stops after the session: no account information is asked while something has
        // to be bound.
        EXPECT_EQ(requestedPaths(), QStringList{sessionPath});

        // Although the call reported a failure, the account and its session were stored, which the
        // binding that follows relies on.
        restart();
        EXPECT_EQ(account().userId, login.userId);
        askWhoIsSignedIn();
    }
    // The last login has no child, so no student database may be open.
    EXPECT_EQ(FMDatabaseManager::path(), "");
}

TEST_F(SignInServiceTest, FailedAccountInformationLeavesTheAccountSignedIn)
{
    service.once(accountInfoPath).failWith(500);
    const Attempt signingIn = attempt(parent);
    EXPECT_TRUE(signingIn.login.succeeds());
    EXPECT_TRUE(signingIn.accountInfo.fails());
    restart();
    // The child's name comes with the session reply and is kept. The school comes only with the
    // account information, which failed, so it is empty.
    EXPECT_EQ(account().bindingStudentName, service.sampleChild().name);
    EXPECT_EQ(account().schoolName, "");
}

TEST_F(SignInServiceTest, ARefusedSignInLeavesTheFormerAccountAndItsSession)
{
    // A login, a change to the session reply, and the expected error. No code means that the error
    // carries none; isStudent says whether the message kept for student accounts is expected.
    struct Case {
        demo::Login login;
        std::function<void(demo::Fault&)> spoil;
        std::optional<qint64> code;
        bool isStudent = false;
    };
    const auto asItIs = [](demo::Fault&) {};
    // The two logins that still need a binding are given the student role here. The role must be
    // looked at first, or they would be signed in like the unfinished accounts of the test above.
    const Case cases[]{
        {student, asItIs, std::nullopt, true},
        {withoutPhone, [](demo::Fault& fault) { fault.setMember("roleType", 1); }, std::nullopt, true},
        {withoutChild, [](demo::Fault& fault) { fault.setMember("roleType", 1); }, std::nullopt, true},
        {otherParent, [](demo::Fault& fault) { fault.setMember("userId", QJsonValue::Undefined); }, std::nullopt},
        {otherParent, [](demo::Fault& fault) { fault.failWith(3001); }, 3001},
        {{otherParent.name, "", ""}, asItIs, demo::code::wrongPassword},
    };
    signIn();
    const KWAccount before = account();
    for (const Case& refused : cases) {
        // The index of the case, which works because the loop variable refers into the array and
        // is not a copy.
        SCOPED_TRACE(&refused - cases);
        service.clearRequests();
        refused.spoil(service.once(sessionPath));
        const Attempt signingIn = attempt(refused.login);
        ASSERT_TRUE(signingIn.login.fails());
        EXPECT_EQ(signingIn.login.error().errorCode, refused.code);
        EXPECT_EQ(signingIn.login.error().msg == "自己定义的容错处理", refused.isStudent);
        EXPECT_EQ(requestedPaths(), QStringList{sessionPath});

        EXPECT_EQ(account(), before);
        EXPECT_EQ(center().listAllAccountId(), QStringList{parent.userId});
        // Asks the service itself, since an unchanged account would not show that its session had
        // been replaced by that of the refused login.
        EXPECT_EQ(askWhoIsSignedIn()["phoneNumber"].text(), parent.name);
    }

    // The same refusal with nobody signed in must not leave the student's session cookie behind.
    center().logout();
    EXPECT_TRUE(attempt(student).login.fails());
    EXPECT_TRUE(KWNetworkUtil::sessionCookie().isEmpty());
}

TEST_F(SignInServiceTest, ARestartResumesTheSessionAndTheStartUpSignInAnnouncesAnotherChild)
{
    QStringList announced;
    QObject observer;
    // Notes the database path at the moment of the announcement, so it also checks that the
    // child's database is already open when observers hear of the switch.
    NotificationCenter::observe(KWNotification::childSwitched, &observer,
                                [&] { announced << FMDatabaseManager::path(); });
    const auto signInSilently = [] {
        const Outcome<> outcome;
        KWLogInAndOutService::loginSilently({}, outcome.failure(), outcome.success(), outcome.failure());
        ASSERT_TRUE(outcome.succeeds());
    };

    signIn();
    restart();
    // The sign-in brings back the same child, so nothing is announced.
    signInSilently();
    EXPECT_EQ(announced, QStringList());

    switchToChild(1);
    const KWAccount before = account();
    // The restart alone keeps the second child and its session. The sign-in after it opens a
    // session for the first child, and that change is what has to be announced.
    restart();
    EXPECT_EQ(account(), before);
    EXPECT_EQ(askWhoIsSignedIn()["candidateDetail"]["name"].text(), service.sampleChild(1).name);
    EXPECT_EQ(service.lastRequest().cookie("region"), before.schoolRegionCode.toLatin1());

    signInSilently();
    // A single entry: neither the switch through the service nor the restart has announced
    // anything.
    EXPECT_EQ(announced, QStringList{KWDataBaseUtility::studentDataBasePath(parent.userId, service.sampleChild(0).id)});
}

TEST_F(SignInServiceTest, AStartUpSignInThatIsOvertakenIsDropped)
{
    // What happens while the start-up sign-in waits, and the user expected afterwards. In the last
    // case the user is the same, so comparing user ids would not reveal that the waiting sign-in
    // is out of date.
    const std::pair<std::function<void()>, QString> overtakers[]{
        {[&] { center().logout(); }, ""},
        {[&] { signIn(otherParent); }, otherParent.userId},
        {[&] { signIn(parent); }, parent.userId},
    };
    for (const auto& [overtake, userId] : overtakers) {
        signIn();
        // Holds one reply only, that of the start-up sign-in. The sign-ins of the overtakers reach
        // the same endpoint and go through.
        service.once(sessionPath).hang();
        const Outcome<> outcome;
        KWLogInAndOutService::loginSilently(outcome.success(), outcome.failure());
        waitUntilHeld(sessionPath);
        overtake();
        // Taken after the overtaker ran, because its session is the one that the late reply must
        // not replace.
        const auto session = KWNetworkUtil::sessionCookie();

        deliverHeld(sessionPath);
        // Neither success nor failure is reported.
        EXPECT_TRUE(outcome.wasDropped());
        EXPECT_EQ(center().userId(), userId);
        EXPECT_EQ(KWNetworkUtil::sessionCookie(), session);
    }
}

TEST_F(SignInServiceTest, NeitherPasswordNorCookieReachesTheDiskOrTheLog)
{
    const LogRecorder log;
    signIn();
    // Makes the next request meet an expired session, so the log also covers a renewed sign-in and
    // not just the one typed by the user.
    service.expireSessions();
    KWRequest::get(accountInfoPath, {}, {}, {});
    settle();
    const QByteArray cookie = service.lastRequest().cookie("qvk-session-id");
    ASSERT_FALSE(cookie.isEmpty());
    center().logout();

    QByteArray written = log.lines().join('\n').toUtf8();
    // Reads all files below the home directory, hidden ones and those in subdirectories included,
    // and searches them together with the log.
    for (QDirIterator files(paths::home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();)
        written += paths::read(files.next());
    // The login name has to be found. Otherwise the search below would also pass if nothing had
    // been written or read.
    ASSERT_TRUE(written.contains(parent.name));
    // The password is looked for as typed and as a digest, since the digest is the form that goes
    // to the service.
    for (const QByteArray& secret : {QByteArray(parent.password), digest::md5(parent.password).toLatin1(), cookie})
        EXPECT_FALSE(written.contains(secret)) << secret.data();
}

TEST_F(SignInServiceTest, ASignInAgainKeepsItsAccountOrFails)
{
    signIn();
    const KWAccount before = account();
    const qint64 stranger = QString(parent.userId).toLongLong() + 7;
    // Stays in force for both sign-ins below. A reply for another user must not turn a repeated
    // sign-in into a change of account.
    service.always(sessionPath).setMember("userId", stranger);

    // The start-up sign-in, and the silent one under a request whose session has expired.
    const Outcome<> startUp;
    KWLogInAndOutService::loginSilently(startUp.success(), startUp.failure());
    EXPECT_TRUE(startUp.fails());
    service.expireSessions();
    const Outcome<Json> request;
    // The renewal under this request comes back with the other user, so the request fails instead
    // of delivering that user's data.
    KWRequest::get(accountInfoPath, {}, request.success(), request.failure());
    EXPECT_TRUE(request.fails());
    settle();

    EXPECT_EQ(account(), before);
    EXPECT_EQ(center().listAllAccountId(), QStringList{parent.userId});
    // No record may have been begun for the other user, not even one that the account list does
    // not mention.
    EXPECT_TRUE(preferences::value("AccountLocalStore_AccountId:" + QString::number(stranger)).isNull());
}

TEST_F(SignInServiceTest, ATextTooLongForTheAccountStoreMakesTheReplyDamaged)
{
    // 342 characters, but 1,026 bytes.
    const QString tooLong = QString(342, QChar(u'学'));
    for (const auto& [what, endpoint, member, run] : repliesThatFillTheAccount()) {
        if (member.isEmpty())
            continue;
        // Starts each round from the parent's account again, since the run of the round before may
        // have changed it.
        signIn();
        service.once(endpoint).setMember(member, tooLong);
        const Outcome<> outcome;
        run(outcome);
        EXPECT_TRUE(outcome.fails()) << what;
        settle();
        // First the account in memory, then the file on disk, because a text that is too long must
        // reach neither.
        EXPECT_FALSE(account().toJson().contains(tooLong)) << what;
        const QString stored = QString::fromUtf8(paths::read(paths::preferences() + "/preferences.json"));
        EXPECT_FALSE(stored.contains(tooLong)) << what;
        // Matters most for the first entry, which signs in otherParent: the damage has to be found
        // before the account is replaced.
        EXPECT_EQ(account().userId, parent.userId) << what;
    }

    // Up to the limit, a text is taken.
    signIn();
    // 1,024 characters of one byte each, exactly at the limit.
    service.once(accountInfoPath).setMember("nickname", QString(1024, u'x'));
    EXPECT_TRUE(attempt(parent).accountInfo.succeeds());
    EXPECT_EQ(account().nickname, QString(1024, u'x'));
}

TEST_F(SignInServiceTest, OnlyTheTextsThatTheAccountKeepsCountTowardTheLimit)
{
    // 1,024 bytes: 341 characters of three bytes and one of one.
    const QString full = QString(341, QChar(u'学')) + "x";
    // Longer than the limit, but sent in a member that the account does not keep, so it must
    // neither spoil the reply nor be stored.
    const QString unkept = QString(2000, u'z');
    for (const auto& [what, endpoint, member, run] : repliesThatFillTheAccount()) {
        // The second text has 1,025 bytes, one too many.
        const std::pair<QString, bool> keptTexts[]{{full, true}, {full + "x", false}};
        for (const auto& [kept, isTaken] : keptTexts) {
            // A reply from which the account keeps no text cannot exceed the limit, so only the
            // case that is taken applies to it.
            if (member.isEmpty() && !isTaken)
                continue;
            SCOPED_TRACE(
                QString("%1, %2 bytes kept").arg(what).arg(member.isEmpty() ? 0 : kept.toUtf8().size()).toStdString());
            signIn();
            // Both texts go into the same reply, so the long one is present whether the kept one
            // fits or not.
            demo::Fault& fault = service.once(endpoint).setMember("profileText", unkept);
            if (!member.isEmpty())
                fault.setMember(member, kept);
            const Outcome<> outcome;
            run(outcome);
            const testing::AssertionResult succeeded = outcome.succeeds();
            EXPECT_EQ(bool(succeeded), isTaken) << succeeded.message();
            settle();
            const QString stored = QString::fromUtf8(paths::read(paths::preferences() + "/preferences.json"));
            EXPECT_FALSE(stored.contains(unkept));
        }
    }
}

TEST_F(SignInServiceTest, AFailedStepLeavesWhatItWouldHaveWrittenAsItWasStored)
{
    // Replies that fail at different points: in the HTTP status, in the shape of the data, in the
    // length of one text, and in the connection itself.
    const std::pair<const char*, std::function<void(demo::Fault&)>> failures[]{
        {"an HTTP 500 page",
         [](demo::Fault& f) { f.answerBytes("<html>Internal Server Error</html>", 500, "text/html"); }},
        {"a list for data",
         [](demo::Fault& f) {
             f.answerData(QJsonArray{1, "x", QJsonValue::Null});
         }},
        {"a nickname of 1025 bytes", [](demo::Fault& f) { f.setMember("nickname", QString(1025, u'x')); }},
        {"a dropped connection", [](demo::Fault& f) { f.drop(); }},
    };
    // The two ways to sign in again to a stored account. In both, the account has left memory
    // first, so it must be built from its stored record.
    const std::pair<const char*, std::function<void(const Outcome<>& accountInfo)>> signIns[]{
        {"the start-up sign-in",
         [](const Outcome<>& o) {
             restart();
             KWLogInAndOutService::loginSilently({}, o.failure(), o.success(), o.failure());
         }},
        {"a sign-in after signing out",
         [](const Outcome<>& o) {
             center().logout();
             KWLogInAndOutService::loginAndGetAccountInfoInChainWithLoginName(parent.name, parent.password, {},
                                                                              o.failure(), o.success(), o.failure());
         }},
    };
    for (const auto& [way, signInAgain] : signIns) {
        for (const auto& [failure, spoil] : failures) {
            SCOPED_TRACE(std::string(way) + ", " + failure);
            signIn();
            // Fills the fields with values of their own, so even one that was emptied or
            // overwritten before the failure would be seen.
            const KWAccount before = storeEveryFieldOfTheAccountInformation();
            // Only the account information is spoiled. The session step succeeds and may renew the
            // time and the cookie, which the comparison leaves out.
            spoil(service.once(accountInfoPath));
            const Outcome<> accountInfo;
            signInAgain(accountInfo);
            EXPECT_TRUE(accountInfo.fails());
            settle();
            expectAsBefore(account(), before);
            // The second look, after a restart, covers the stored record as well.
            restart();
            expectAsBefore(account(), before);
        }
    }
}

TEST_F(SignInServiceTest, ASecondSignInTakesTheSessionsOwnFieldsAsANewRecordDoesAndBuildsTheRestOnTheStoredOne)
{
    // What the session reply sends for role and rank, and what the account must hold afterwards.
    struct Case {
        QJsonValue roleType;
        QJsonValue showRank;
        int role;
        bool allowsRank;
    };
    // Numbers and numeric texts are both read: "2" gives role 2 and "1" allows the rank. A role of
    // 3, a null or a missing member gives 0, and a showRank of 2, 3 or "yes" does not allow the
    // rank.
    const Case cases[]{
        {QJsonValue::Undefined, QJsonValue::Undefined, 0, false},
        {0, 0, 0, false},
        {3, 3, 0, false},
        {"2", "1", 2, true},
        {2, 2, 2, false},
        {QJsonValue::Null, "yes", 0, false},
    };
    // Runs with both stored values, because a missing showRank must also reset a stored true and
    // not leave it standing.
    for (const bool wasAllowed : {true, false}) {
        for (const Case& sent : cases) {
            SCOPED_TRACE(Json(QJsonArray{sent.roleType, sent.showRank, wasAllowed}).serialized().toStdString());
            signIn();
            // Set before the helper stores the account, so the record on disk has the parent role.
            // The cases that expect 0 thus prove that the stored role was overwritten.
            account().roleType = KWAccount::ParentRole;
            account().isAllowRank = wasAllowed;
            const KWAccount before = storeEveryFieldOfTheAccountInformation();
            restart();
            service.once(sessionPath).setMember("roleType", sent.roleType).setMember("showRank", sent.showRank);
            // Stops the chain after the session, so what changes in the account comes from the
            // session reply alone.
            service.once(accountInfoPath).failWith(500);
            const Outcome<> accountInfo;
            KWLogInAndOutService::loginSilently({}, accountInfo.failure(), accountInfo.success(),
                                                accountInfo.failure());
            ASSERT_TRUE(accountInfo.fails());

            // Starts from the stored account: apart from role and rank, nothing may differ.
            KWAccount expected = before;
            expected.roleType = sent.role;
            expected.isAllowRank = sent.allowsRank;
            expectAsBefore(account(), expected);
            restart();
            expectAsBefore(account(), expected);
        }
    }
}

TEST_F(SignInServiceTest, ASessionOfAnotherChildKeepsOnlyTheParentsOwnFieldsUntilTheAccountInformation)
{
    signIn();
    // The stored fields now belong to the second child, while the silent sign-in opens a session
    // for the first.
    switchToChild(1);
    const KWAccount before = storeEveryFieldOfTheAccountInformation();
    restart();
    // Without the account information nothing can fill in the first child's own school and
    // numbers.
    service.once(accountInfoPath).failWith(500);
    const Outcome<> accountInfo;
    KWLogInAndOutService::loginSilently({}, accountInfo.failure(), accountInfo.success(), accountInfo.failure());
    ASSERT_TRUE(accountInfo.fails());

    // Begins with an empty account, so a field not set below must be empty. A school or number
    // kept from the second child would fail the comparison.
    KWAccount expected;
    expected.userId = parent.userId;
    expected.studentId = service.sampleChild(0).id;
    expected.bindingStudentName = service.sampleChild(0).name;
    expected.roleType = before.roleType;
    expected.isAllowRank = before.isAllowRank;
    // Pointers to members of one type, so a single loop can copy the fields that describe the
    // parent and stay valid whichever child the session is for.
    for (auto field : {&KWAccount::accountName, &KWAccount::bindingPhoneNumber, &KWAccount::bindingEmail,
                       &KWAccount::avatar, &KWAccount::nickname, &KWAccount::gender, &KWAccount::password})
        expected.*field = before.*field;
    expected.isAllowSetAccountName = before.isAllowSetAccountName;
    expectAsBefore(account(), expected);
}

} // namespace
