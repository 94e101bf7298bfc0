#include "platform/Keychain.h"
#include "app/AuthorizationCenter.h"
#include "platform/Paths.h"
#include "platform/Secrets.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {

constexpr auto stepVariable = "KEYCHAIN_TEST_STEP";

/// The desktop session of the test: its own bus, and, when asked for, a secret service unlocked with a fixed test
/// password. Every run of the application is a process of its own on that bus, as a restart would be.
class Keychain : public testing::Test {
protected:
    Keychain()
    {
        if (isStep())
            qunsetenv("QUILLMARK_HOME");
    }

    /// Whether this process is one of the runs that the test starts.
    static bool isStep() { return qEnvironmentVariableIsSet(stepVariable); }
    /// The run's step of the test: "store", "failing" or "restore".
    static void runStep();

    /// Runs the script under `dbus-run-session`, which `step NAME` in it starts a run of the test program in. The
    /// session's bus knows no service but what the script starts.
    QString runSession(const QString& script)
    {
        QFile config(session.filePath("bus.conf"));
        EXPECT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(
            "<busconfig><type>session</type><listen>unix:tmpdir=" + session.path().toUtf8() +
            "</listen><auth>EXTERNAL</auth><policy context='default'><allow send_destination='*' eavesdrop='true'/>"
            "<allow eavesdrop='true'/><allow own='*'/></policy></busconfig>");
        config.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QUILLMARK_HOME");
        environment.insert("XDG_DATA_HOME", session.filePath("data"));
        environment.insert("XDG_RUNTIME_DIR", paths::folder(session.filePath("runtime")));
        environment.insert("HOME", session.path());
        environment.insert("KEYCHAIN_TEST_PROGRAM", QCoreApplication::applicationFilePath());
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        environment.insert("KEYCHAIN_TEST_NAME", QString("%1.%2").arg(test->test_suite_name(), test->name()));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        const QString steps = R"(
            set -e
            step() { KEYCHAIN_TEST_STEP=$1 "$KEYCHAIN_TEST_PROGRAM" --gtest_filter="$KEYCHAIN_TEST_NAME" --gtest_brief=1; }
            start() {
                printf testpassword | gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null
                gdbus wait --session --timeout 30 org.freedesktop.secrets
            }
            # As a desktop's prompt would, on the same daemon: the secret goes in a session of the one connection.
            unlock() {
                /usr/bin/python3 -c '
import dbus
service = dbus.SessionBus().get_object("org.freedesktop.secrets", "/org/freedesktop/secrets")
_, session = service.OpenSession("plain", dbus.String("", variant_level=1),
                                 dbus_interface="org.freedesktop.Secret.Service")
service.UnlockWithMasterPassword(
    "/org/freedesktop/secrets/collection/login",
    (session, dbus.ByteArray(b""), dbus.ByteArray(b"testpassword"), "text/plain"),
    dbus_interface="org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface")'
            }
            lock() {
                dbus-send --session --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets \
                    org.freedesktop.Secret.Service.Lock array:objpath:/org/freedesktop/secrets/collection/login \
                    >/dev/null
            }
            # The secret service stops answering, and goes on where it stopped.
            keyring() {
                gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
                    --method org.freedesktop.DBus.GetConnectionUnixProcessID org.freedesktop.secrets |
                    sed 's/.*uint32 \([0-9]*\).*/\1/'
            }
            stop() {
                kill -STOP $(keyring)
                trap resume EXIT
            }
            resume() { kill -CONT $(keyring); }
            export -f unlock keyring resume
        )";
        process.start("dbus-run-session", {"--config-file", config.fileName(), "--", "bash", "-c", steps + script});
        EXPECT_TRUE(process.waitForFinished(240'000));
        const QString output = QString::fromUtf8(process.readAll());
        EXPECT_EQ(process.exitCode(), 0) << qPrintable(output);
        return output;
    }

    static KWAccount parent()
    {
        KWAccount account;
        account.userId = "7";
        account.password = "demo1234";
        account.cookieProperty = {{"Name", "SESSION"}, {"Value", "f00dfeed"}};
        return account;
    }

    static void signIn(const KWAccount& account)
    {
        KWAccountPerferenceSetting setting;
        setting.userId = account.userId;
        setting.userInputLoginName = "parent " + account.userId;
        setting.userInputPassword = account.password;
        center().setAccount(account);
        center().setAccountPerferenceSetting(setting);
    }

    /// Restores the parent that `store` signed in, secrets and all.
    static testing::AssertionResult restoresTheParent()
    {
        center().setAccount(std::nullopt);
        if (!center().restoreRecentUsedAccount())
            return testing::AssertionFailure() << "nobody restored";
        if (*center().account() != parent())
            return testing::AssertionFailure() << "another account restored";
        return testing::AssertionSuccess();
    }

    /// Makes the stored account current without its secrets, and waits until the keychain has answered or has been
    /// waited for long enough.
    static void restoreAndAwaitTheKey()
    {
        ASSERT_TRUE(center().restoreRecentUsedAccountWithoutSecrets());
        const QObject context;
        bool isReady = false;
        center().prepareToUnseal(&context, [&] { isReady = true; });
        ASSERT_TRUE(waitUntil([&] { return isReady; }));
    }

    /// Whether a thread of this process bears the name.
    static bool runsAThreadNamed(const QByteArray& name)
    {
        const QStringList threads = QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return std::ranges::any_of(threads, [&](const QString& thread) {
            return paths::read("/proc/self/task/" + thread + "/comm").trimmed() == name;
        });
    }

    static QByteArray storedFile() { return paths::read(paths::preferences() + "/preferences.json"); }
    static AuthorizationCenter& center() { return AuthorizationCenter::defaultCenter(); }

    QString sealingKeyFile() const { return session.filePath("data/quillmark/Preferences/sealing.key"); }

    QTemporaryDir session;
};

TEST_F(Keychain, AFailureWritesNothingAndTheNextRunWithTheKeychainRestoresTheParent)
{
    if (isStep())
        return runStep();
    runSession(R"(
        start
        step store
        lock
        step failing
        step restore
    )");
    EXPECT_FALSE(QFile::exists(sealingKeyFile()));
}

/// A session's runs, one after the other. None of them leaves a key file: each session has a keychain, or comes to.
struct Scenario {
    const char* name;
    const char* script;
};

class KeychainTrouble : public Keychain, public testing::WithParamInterface<Scenario> {};

TEST_P(KeychainTrouble, IsToldOfOnceAndLeavesTheSealedSecretsForTheKeychainThatAnswers)
{
    if (isStep())
        return runStep();
    runSession(GetParam().script);
    EXPECT_FALSE(QFile::exists(sealingKeyFile()));
}

INSTANTIATE_TEST_SUITE_P(, KeychainTrouble,
                         testing::Values(Scenario{"ABusThatNothingAnswersOn", R"(
                                             start
                                             step store
                                             DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/nothing step unreachable
                                             step restore
                                         )"},
                                         Scenario{"AStoppedKeychain", R"(
                                             start
                                             step store
                                             stop
                                             step stopped
                                             step restore
                                         )"},
                                         Scenario{"AnItemThatIsNoKey", R"(
                                             start
                                             step spoilTheItem
                                             step signInOverTheSpoiledItem
                                             step restore
                                         )"},
                                         // Asked as the application starts, before anybody listens.
                                         Scenario{"AKeychainAskedAtTheStart", R"(
                                             start
                                             step nobodyToUnseal
                                             step store
                                             step askedAtTheStart
                                             lock
                                             step lockedAtTheStart
                                             unlock
                                             step restore
                                         )"},
                                         // Asked before the file, it is given the file's key when it holds none.
                                         Scenario{"AKeychainThatComesAfterAKeyFile", R"(
                                             step store
                                             start
                                             step restore
                                             rm "$XDG_DATA_HOME/quillmark/Preferences/sealing.key"
                                             step restore
                                         )"},
                                         // One that holds a key of its own leaves the file's to open what it sealed.
                                         Scenario{"AKeychainWithAnotherKeyThanTheFile", R"(
                                             step store
                                             start
                                             step giveTheKeychainAKey
                                             step restore
                                             step store
                                             rm "$XDG_DATA_HOME/quillmark/Preferences/sealing.key"
                                             step restore
                                         )"}),
                         [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

TEST_F(Keychain, WithoutOneTheKeyLiesInAFileThatTheNextRunReadsAgain)
{
    if (isStep())
        return runStep();
    runSession(R"(
        step store
        step restore
    )");
    EXPECT_TRUE(QFile::exists(sealingKeyFile()));
}

TEST_F(Keychain, TheStoredAccountIsCurrentBeforeTheKeychainAnswersAndGetsItsSecretsOnceItDoes)
{
    if (isStep())
        return runStep();
    runSession(R"(
        start
        step store
        stop
        step waiting
        lock
        step failingLaunch
        unlock
        step restore
    )");
    EXPECT_FALSE(QFile::exists(sealingKeyFile()));
}

void Keychain::runStep()
{
    const QString step = qEnvironmentVariable(stepVariable);
    if (step == "lockedAtTheStart") {
        // The locked keychain's answer comes before anybody listens, and is told to the first listener.
        center().startAskingForTheSealingKey();
        ASSERT_NO_FATAL_FAILURE(restoreAndAwaitTheKey());
        EXPECT_FALSE(center().unsealRestoredAccount());
        QList<secrets::Trouble> told;
        const QObject listening;
        secrets::onTrouble(&listening, [&](secrets::Trouble trouble) { told.append(trouble); });
        drainEvents();
        EXPECT_EQ(told, QList{secrets::Trouble::Locked});
        EXPECT_FALSE(QFile::exists(paths::preferences() + "/sealing.key"));
        return;
    }
    // What the keychain told of in this run, each at most once.
    const QObject listening;
    QList<secrets::Trouble> told;
    secrets::onTrouble(&listening, [&](secrets::Trouble trouble) { told.append(trouble); });
    const auto finallyTold = [&] {
        drainEvents();
        return told;
    };
    using enum secrets::Trouble;

    if (step == "store") {
        signIn(parent());
        ASSERT_TRUE(center().updateAccountLocalStore());
    } else if (step == "restore") {
        EXPECT_TRUE(restoresTheParent());
    } else if (step == "failing") {
        // The locked keychain restores nobody, and neither the parent's next sign-in nor another's writes a thing.
        const QByteArray stored = storedFile();
        ASSERT_FALSE(stored.isEmpty());
        EXPECT_FALSE(center().restoreRecentUsedAccount());
        for (const QString userId : {"7", "8"}) {
            KWAccount other = parent();
            other.userId = userId;
            signIn(other);
            EXPECT_FALSE(center().updateAccountLocalStore());
            EXPECT_EQ(storedFile(), stored);
        }
        EXPECT_FALSE(QFile::exists(paths::preferences() + "/sealing.key"));

        EXPECT_EQ(finallyTold(), QList{Locked});

        // Once it is unlocked, the same run finds the key.
        ASSERT_EQ(QProcess::execute("bash", {"-c", "unlock"}), 0);
        EXPECT_TRUE(restoresTheParent());
        EXPECT_EQ(finallyTold(), QList{Locked});
    } else if (step == "waiting") {
        // The secret service answers nothing until it is resumed, yet the stored account is current at once, with
        // nothing asked of the keychain.
        const QByteArray stored = storedFile();
        ASSERT_TRUE(center().restoreRecentUsedAccountWithoutSecrets());
        EXPECT_EQ(center().userId(), parent().userId);
        EXPECT_TRUE(center().account()->password.isEmpty());
        EXPECT_FALSE(center().updateAccountLocalStore());
        EXPECT_FALSE(runsAThreadNamed("keychain"));

        // Asked now, it keeps the main thread free: its events go on while the answer is awaited.
        const QObject context;
        bool isReady = false;
        center().prepareToUnseal(&context, [&] { isReady = true; });
        int turns = 0;
        QTimer turning;
        QObject::connect(&turning, &QTimer::timeout, [&] { ++turns; });
        turning.start(10);
        std::ignore = waitUntil([] { return false; }, 300ms);
        EXPECT_GT(turns, 10);
        EXPECT_FALSE(isReady);
        EXPECT_TRUE(runsAThreadNamed("keychain"));
        ASSERT_EQ(QProcess::execute("bash", {"-c", "resume"}), 0);
        ASSERT_TRUE(waitUntil([&] { return isReady; }));
        ASSERT_TRUE(center().unsealRestoredAccount());
        EXPECT_EQ(*center().account(), parent());
        EXPECT_EQ(storedFile(), stored);
    } else if (step == "nobodyToUnseal") {
        // With no account stored there is nothing to unseal, and the keychain is not asked.
        center().startAskingForTheSealingKey();
        std::ignore = waitUntil([] { return false; }, 200ms);
        EXPECT_FALSE(runsAThreadNamed("keychain"));
    } else if (step == "askedAtTheStart") {
        // Asked before the stored account is even read, the keychain answers on its own thread, and the parent's
        // secrets are unsealed under its key.
        center().startAskingForTheSealingKey();
        EXPECT_TRUE(waitUntil([] { return runsAThreadNamed("keychain"); }));
        ASSERT_NO_FATAL_FAILURE(restoreAndAwaitTheKey());
        ASSERT_TRUE(center().unsealRestoredAccount());
        EXPECT_EQ(*center().account(), parent());
        EXPECT_EQ(finallyTold(), QList<secrets::Trouble>());
    } else if (step == "failingLaunch") {
        // The locked keychain leaves nobody current once it has answered, and nothing written.
        const QByteArray stored = storedFile();
        ASSERT_TRUE(center().restoreRecentUsedAccountWithoutSecrets());
        EXPECT_FALSE(center().unsealRestoredAccount());
        EXPECT_EQ(center().account(), nullptr);
        EXPECT_FALSE(center().updateAccountLocalStore());
        EXPECT_EQ(storedFile(), stored);
        EXPECT_FALSE(QFile::exists(paths::preferences() + "/sealing.key"));
    } else if (step == "unreachable") {
        // A bus that cannot be reached is no session without a keychain: nothing is restored, made or written.
        const QByteArray stored = storedFile();
        ASSERT_FALSE(stored.isEmpty());
        EXPECT_FALSE(center().restoreRecentUsedAccount());
        signIn(parent());
        EXPECT_FALSE(center().updateAccountLocalStore());
        EXPECT_EQ(storedFile(), stored);
        EXPECT_FALSE(QFile::exists(paths::preferences() + "/sealing.key"));
        EXPECT_EQ(finallyTold(), QList{Unreachable});
    } else if (step == "stopped") {
        // The launch waits a while for a keychain that does not answer, then goes on without it, once told.
        const QByteArray stored = storedFile();
        ASSERT_NO_FATAL_FAILURE(restoreAndAwaitTheKey());
        EXPECT_FALSE(center().unsealRestoredAccount());
        signIn(parent());
        EXPECT_FALSE(center().updateAccountLocalStore());
        EXPECT_EQ(storedFile(), stored);
        EXPECT_EQ(finallyTold(), QList{Unreachable});

        // Once it answers, the same run keeps the sign-in.
        ASSERT_EQ(QProcess::execute("bash", {"-c", "resume"}), 0);
        EXPECT_TRUE(waitUntil([] { return center().updateAccountLocalStore(); }));
        EXPECT_TRUE(restoresTheParent());
        EXPECT_EQ(finallyTold(), QList{Unreachable});
    } else if (step == "spoilTheItem") {
        // Twelve bytes under the application's name, where a key has thirty-two.
        ::Keychain* keychain = ::Keychain::instance();
        ASSERT_NE(keychain, nullptr);
        ASSERT_EQ(keychain->sealingKey("twelve bytes").key, "twelve bytes");
    } else if (step == "signInOverTheSpoiledItem") {
        signIn(parent());
        EXPECT_TRUE(center().updateAccountLocalStore());
        EXPECT_EQ(finallyTold(), QList{Replaced});
    } else if (step == "giveTheKeychainAKey") {
        ::Keychain* keychain = ::Keychain::instance();
        ASSERT_NE(keychain, nullptr);
        const QByteArray another(32, 'k');
        ASSERT_EQ(keychain->sealingKey(another).key, another);
    } else {
        FAIL() << "no step " << step.toStdString();
    }
}

} // namespace
