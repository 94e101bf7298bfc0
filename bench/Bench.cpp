// Measures the application for scripts/bench. Each command prints `name value` lines; the script takes medians.
//
//   quillmark-bench prepare            signs the sample parent in and stores the home page's data, in QUILLMARK_HOME
//   quillmark-bench launch             starts as the application does and reports its first frame of the home page;
//                                      quillmark-launch, which loads only what the application loads, does the same
//   quillmark-bench open|scroll|stall|growth
//   quillmark-bench store              against a large service of its own
//
// All but `store` use the service that QUILLMARK_BASE_URL names, which runs in a process of its own so that its work
// does not count as the application's.

#include "FirstFrame.h"
#include "HomeScore.h"

#include "account/model/KWLogInAndOutService.h"
#include "app/AppConfig.h"
#include "app/AuthorizationCenter.h"
#include "app/KWEnvManager.h"
#include "app/KWIMService.h"
#include "demo/DemoService.h"
#include "demo/SampleAccounts.h"
#include "launch/AppDelegate.h"
#include "launch/KWTabBarController.h"
#include "launch/RecordClasses.h"
#include "net/KWNetworkUtil.h"
#include "net/KWRequestGate.h"
#include "platform/ImageCache.h"
#include "platform/Preferences.h"
#include "score/model/KWScoreRankService.h"
#include "support/Testing.h"
#include "support/gui/Gui.h"
#include "support/gui/MainScreens.h"
#include "ui/Animation.h"
#include "ui/Image.h"
#include "ui/KWNavigationController.h"
#include "ui/ScrollView.h"
#include "ui/Theme.h"
#include "wrongbook/model/BookExporter.h"
#include "wrongbook/model/KWWrongQuestionService.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <VODFireWorks/VODFireworkHost.h>
#include <sqlite3.h>

#include <cstdio>

namespace {

AuthorizationCenter& center()
{
    return AuthorizationCenter::defaultCenter();
}

void print(const char* name, double value)
{
    std::printf("%s %.2f\n", name, value);
    std::fflush(stdout);
}

void note(const QString& line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double percentile(QList<double> values, double fraction)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, qsizetype(fraction * double(values.size())))];
}

void pointAtService()
{
    KWEnvManager::sharedInstance().setEnvironmentParams();
    KWNetworkUtil::configNetWorkAdapater();
    center().networkState = NetworkState::WiFi;
}

bool signIn()
{
    bool done = false;
    bool succeeded = false;
    const auto failed = [&](const KWNetWorkError& error) {
        note("signing in failed: " + error.msg);
        done = true;
    };
    KWLogInAndOutService::loginAndGetAccountInfoInChainWithLoginName(
        demo::sample::parent.name, demo::sample::parent.password, {}, failed, [&] { done = succeeded = true; }, failed);
    return waitUntil([&] { return done; }, 60s) && succeeded;
}

/// The application in this process, as a parent who has signed in before sees it.
class App {
public:
    App()
    {
        preferences::setValue("appVersion", AppConfig::version());
        delegate = std::make_unique<AppDelegate>(Json());
        delegate->window.activateWindow();
        settle();
    }

    ~App()
    {
        center().updateAccountLocalStore();
        delegate.reset();
    }

    /// Waits until requests, notices and pictures have arrived and are laid out.
    void settle()
    {
        const auto isIdle = [] {
            return KWRequestGate::shared().isIdle() && KWIMService::client().isAtRest() &&
                   ImageCache::shared().isIdle() && QThreadPool::globalInstance()->activeThreadCount() == 0;
        };
        do {
            if (!waitUntil(isIdle, 120s))
                note("the application does not come to rest");
            gui::settle();
        } while (!isIdle());
    }

    KWTabBarController* tabs() const { return delegate->controller.tabBarController(); }
    KWNavigationController* stack() const { return tabs()->navigationController(tabs()->selectedTab()); }
    KWViewController* topScreen() const { return stack()->topViewController(); }

    mainScreens::Driver driver()
    {
        return {tabs(), [this] { settle(); }};
    }
    void home() { mainScreens::home(driver()); }

    /// Milliseconds from the tap to the first paint of the screen that it brings up; negative when none comes up.
    double timeToFirstFrame(const std::function<void()>& tap)
    {
        struct Watch : QObject {
            App* app;
            KWViewController* before;
            QElapsedTimer clock;
            double elapsed = -1;

            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (elapsed < 0 && event->type() == QEvent::Paint && watched->isWidgetType()) {
                    KWViewController* top = app->topScreen();
                    auto* widget = static_cast<QWidget*>(watched);
                    if (top != before && (widget == top || top->isAncestorOf(widget)))
                        elapsed = double(clock.nsecsElapsed()) / 1e6;
                }
                return false;
            }
        } watch;
        watch.app = this;
        watch.before = topScreen();
        qApp->installEventFilter(&watch);
        watch.clock.start();
        tap();
        std::ignore = waitUntil([&] { return watch.elapsed >= 0; }, 20s);
        qApp->removeEventFilter(&watch);
        return watch.elapsed;
    }

    std::unique_ptr<AppDelegate> delegate;
};

/// The application in this process, signed in as the sample parent and with the wrong-question book stored; null
/// when the sign-in fails.
std::unique_ptr<App> signedInApp()
{
    pointAtService();
    if (!signIn())
        return nullptr;
    auto app = std::make_unique<App>();
    bool listed = false;
    KWWrongQuestionService::getSubjectsListSuccess([&] { listed = true; },
                                                   [&](const KWNetWorkError&) { listed = true; });
    std::ignore = waitUntil([&] { return listed; }, 60s);
    app->settle();
    return app;
}

/// Opens the screen once, so that it has stored its data, then as often as asked. The median, in milliseconds.
double openTime(App& app, const mainScreens::Route& route, int times)
{
    QList<double> times_ms;
    for (int round = 0; round <= times; ++round) {
        app.home();
        route.before(app.driver());
        const double elapsed = app.timeToFirstFrame([&] { route.tap(app.driver()); });
        app.settle();
        if (round > 0 && elapsed >= 0)
            times_ms.append(elapsed);
    }
    app.home();
    return times_ms.isEmpty() ? -1 : median(times_ms);
}

int prepare()
{
    return signedInApp() ? 0 : 1;
}

int launch()
{
    // As main() does.
    FirstFrame frame(isHomeScore);
    const AppDelegate delegate{Json()};
    return QApplication::exec();
}

int open()
{
    const std::unique_ptr<App> signedIn = signedInApp();
    if (!signedIn)
        return 1;
    App& app = *signedIn;
    double slowest = 0;
    for (const mainScreens::Route& route : mainScreens::routes()) {
        try {
            const double elapsed = openTime(app, route, 5);
            note(QString("  open %1 %2 ms").arg(route.name).arg(elapsed, 0, 'f', 1));
            slowest = std::max(slowest, elapsed);
        } catch (const gui::Failure& failure) {
            note("  open " + route.name + " failed: " + failure.what());
            app.home();
        }
    }
    print("open_ms", slowest);
    return 0;
}

/// The largest scrolling view of the top screen.
ScrollView* scrollerOf(QWidget* screen)
{
    ScrollView* largest = nullptr;
    for (ScrollView* view : screen->findChildren<ScrollView*>()) {
        if (view->isVisible() && (!largest || view->maximumOffset() > largest->maximumOffset()))
            largest = view;
    }
    return largest;
}

/// The time of each frame while the view scrolls down by a finger's pace, at most `frames` of them.
QList<double> scrollFrames(App& app, int frames)
{
    ScrollView* view = scrollerOf(app.topScreen());
    QList<double> times;
    if (!view)
        return times;
    constexpr int step = 24;
    QWidget* window = app.topScreen()->window();
    for (int frame = 0; frame < frames && view->contentOffset() < view->maximumOffset(); ++frame) {
        QElapsedTimer clock;
        clock.start();
        view->setContentOffset(std::min(view->maximumOffset(), view->contentOffset() + step));
        QCoreApplication::sendPostedEvents();
        window->repaint();
        times.append(double(clock.nsecsElapsed()) / 1e6);
    }
    return times;
}

int scroll()
{
    const std::unique_ptr<App> signedIn = signedInApp();
    if (!signedIn)
        return 1;
    App& app = *signedIn;
    QList<double> all;
    for (const mainScreens::Route& route : mainScreens::routes()) {
        if (!QStringList{"exams", "report", "notices", "wrong_questions"}.contains(route.name))
            continue;
        app.home();
        route.before(app.driver());
        route.tap(app.driver());
        app.settle();
        const QList<double> times = scrollFrames(app, 1500);
        note(QString("  scroll %1: %2 frames, 99th percentile %3 ms")
                 .arg(route.name)
                 .arg(times.size())
                 .arg(percentile(times, 0.99), 0, 'f', 2));
        all += times;
    }
    app.home();
    print("scroll_ms", percentile(all, 0.99));
    return 0;
}

/// Measures the longest time that the event loop does not come round, while it lives.
class LoopWatch : public QObject {
public:
    LoopWatch()
    {
        timer.setInterval(0);
        connect(&timer, &QTimer::timeout, this, [this] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        clock.start();
        timer.start();
    }

    double longestMilliseconds() const { return double(longest) / 1e6; }

private:
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
};

double stallDuring(const QString& name, const std::function<void(std::function<void()> done)>& work)
{
    bool finished = false;
    LoopWatch watch;
    work([&] { finished = true; });
    if (!waitUntil([&] { return finished; }, 300s))
        note("  " + name + " does not finish");
    note(QString("  stall %1 %2 ms").arg(name).arg(watch.longestMilliseconds(), 0, 'f', 1));
    return watch.longestMilliseconds();
}

int stall()
{
    const std::unique_ptr<App> signedIn = signedInApp();
    if (!signedIn)
        return 1;
    App& app = *signedIn;

    double longest = 0;
    longest = std::max(longest, stallDuring("score_refresh", [](auto done) {
                           KWScoreRankService::getExamInfosAsyncWithSuccess([done] { done(); },
                                                                            [done](const KWNetWorkError&) { done(); });
                       }));
    app.settle();
    longest = std::max(longest, stallDuring("notice_sync", [](auto done) {
                           KWIMService::pullHistoryMessageWithSuccessBlock([done] { done(); }, [done] { done(); });
                       }));
    app.settle();

    // The export draws the questions of every subject, up to 200.
    SemesterQuestions questions;
    for (const KWWQSubjectsModel& subject : KWWQSubjectsModel::listAllObjects()) {
        bool fetched = false;
        KWWrongQuestionService::getQuestionListWithSubjectName(
            subject.subject, [&] { fetched = true; }, [&](const KWNetWorkError&) { fetched = true; });
        std::ignore = waitUntil([&] { return fetched; }, 60s);
        for (const SemesterQuestions& semester :
             KWWrongQuestionService::fetchQuestionListFromDBWithSubject(subject.subject))
            questions += semester;
    }
    questions = questions.mid(0, 200);
    note(QString("  exporting %1 questions").arg(questions.size()));
    const QTemporaryDir folder;
    const Image logo("export_logo");
    const Stationery stationery{.font = theme::font(8),
                                .textColor = theme::title,
                                .ruleColor = theme::background,
                                .logo = logo.pixmap(logo.size(), 6).toImage(),
                                .siteAddress = KWEnvManager::sharedInstance().siteHost};
    std::unique_ptr<BookExporter> exporter;
    longest = std::max(longest, stallDuring("export", [&](auto done) {
                           exporter =
                               std::make_unique<BookExporter>(questions, true, stationery, folder.filePath("book.pdf"));
                           QObject::connect(exporter.get(), &BookExporter::finished, [done](bool) { done(); });
                           exporter->start();
                       }));
    print("stall_ms", longest);
    return 0;
}

int growth()
{
    const std::unique_ptr<App> signedIn = signedInApp();
    if (!signedIn)
        return 1;
    App& app = *signedIn;
    const QList<mainScreens::Route> routes = mainScreens::routes();
    const auto round = [&] {
        for (const mainScreens::Route& route : routes) {
            try {
                app.home();
                route.before(app.driver());
                route.tap(app.driver());
                app.settle();
            } catch (const gui::Failure&) {
            }
        }
        app.home();
        drainEvents();
    };
    for (int warm = 0; warm < 20; ++warm)
        round();
    const long before = residentKilobytes();
    for (int measured = 0; measured < 200; ++measured)
        round();
    const long after = residentKilobytes();
    note(QString("  resident memory %1 kB after warming up, %2 kB after 200 rounds").arg(before).arg(after));
    print("growth_percent", 100.0 * double(after - before) / double(before));
    return 0;
}

/// Parses the reply and writes its exams and subjects as they stand, with plain SQLite in one transaction.
void storePlainly(const QByteArray& reply, const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, "pragma journal_mode = wal; pragma synchronous = normal", nullptr, nullptr, nullptr);
    const QJsonArray exams = QJsonDocument::fromJson(reply).object()["data"].toArray();
    const auto keysOf = [](const QJsonObject& object) {
        QStringList keys;
        for (auto member = object.begin(); member != object.end(); ++member) {
            if (!member->isArray() && !member->isObject())
                keys.append(member.key());
        }
        return keys;
    };
    const QStringList examKeys = keysOf(exams.first().toObject());
    const QStringList subjectKeys = keysOf(exams.first().toObject()["detailList"].toArray().first().toObject());
    const auto table = [&](const char* name, const QStringList& keys) {
        sqlite3_exec(db,
                     QString("create table if not exists %1 (Id integer primary key, \"%2\")")
                         .arg(name, keys.join("\", \""))
                         .toUtf8(),
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           QString("insert into %1 (\"%2\") values (%3)")
                               .arg(name, keys.join("\", \""), QStringList(keys.size(), "?").join(", "))
                               .toUtf8(),
                           -1, &insert, nullptr);
        return insert;
    };
    sqlite3_stmt* insertExam = table("exams", examKeys);
    sqlite3_stmt* insertSubject = table("subjects", subjectKeys);
    const auto bind = [](sqlite3_stmt* statement, const QJsonObject& object, const QStringList& keys) {
        for (int index = 0; index < keys.size(); ++index) {
            const QJsonValue value = object[keys[index]];
            if (value.isDouble())
                sqlite3_bind_double(statement, index + 1, value.toDouble());
            else if (value.isString())
                sqlite3_bind_text(statement, index + 1, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
            else if (value.isBool())
                sqlite3_bind_int(statement, index + 1, value.toBool());
            else
                sqlite3_bind_null(statement, index + 1);
        }
        sqlite3_step(statement);
        sqlite3_reset(statement);
    };
    sqlite3_exec(db, "begin; delete from exams; delete from subjects", nullptr, nullptr, nullptr);
    for (const QJsonValue& exam : exams) {
        bind(insertExam, exam.toObject(), examKeys);
        for (const QJsonValue& subject : exam.toObject()["detailList"].toArray())
            bind(insertSubject, subject.toObject(), subjectKeys);
    }
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    sqlite3_finalize(insertExam);
    sqlite3_finalize(insertSubject);
    sqlite3_close(db);
}

int store()
{
    demo::DemoService service({.large = true, .keepsRequests = false});
    for (const char* address : {"QUILLMARK_BASE_URL", "QUILLMARK_FE_BASE_URL", "QUILLMARK_NAME_SERVICE_URL"})
        qputenv(address, service.url().toUtf8());
    pointAtService();
    // As the application controller does, so that the exams are stored and not merely mapped.
    registerRecordClasses();
    if (!signIn())
        return 1;

    constexpr auto path = "/mapi/v1/score/full-score";
    // The transport deletes its replies once they have finished.
    QByteArray reply;
    bool isDownloaded = false;
    QNetworkReply* download = VODFireworkHost::sharedHost().transport().get(QNetworkRequest(QUrl(service.url(path))));
    QObject::connect(download, &QNetworkReply::finished, [&, download] {
        reply = download->readAll();
        isDownloaded = true;
    });
    std::ignore = waitUntil([&] { return isDownloaded; }, 60s);
    note(QString("  the score history is %1 kB").arg(reply.size() / 1024));
    // The service answers with these bytes at once, so that its own work does not count.
    service.always(QString("GET ") + path).answerBytes(reply);

    QList<double> application;
    QList<double> plain;
    const QTemporaryDir folder;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer clock;
        clock.start();
        bool done = false;
        KWScoreRankService::getExamInfosSyncWithSuccess([&](const ExamList&, bool) { done = true; },
                                                        [&](const KWNetWorkError& error) {
                                                            note("  storing failed: " + error.msg);
                                                            done = true;
                                                        });
        std::ignore = waitUntil([&] { return done; }, 60s);
        application.append(double(clock.nsecsElapsed()) / 1e6);

        clock.restart();
        storePlainly(reply, folder.filePath("plain.sqlite"));
        plain.append(double(clock.nsecsElapsed()) / 1e6);
    }
    note(QString("  application %1 ms, plain %2 ms").arg(median(application)).arg(median(plain)));
    print("store_ratio", median(application) / median(plain));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setDesktopFileName("quillmark");
    const QString command = argc > 1 ? QString(argv[1]) : QString();
    if (command == "launch")
        return launch();

    Animation::setEnabled(false);
    const std::map<QString, std::function<int()>> commands{{"prepare", prepare}, {"open", open},     {"scroll", scroll},
                                                           {"stall", stall},     {"growth", growth}, {"store", store}};
    if (const auto found = commands.find(command); found != commands.end())
        return found->second();
    std::fprintf(stderr, "usage: quillmark-bench prepare|launch|open|scroll|stall|growth|store\n");
    return 2;
}
