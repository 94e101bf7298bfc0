// Measures the application for scripts/bench. Each command prints `name value` lines; the script takes medians.
//
//   quillmark-bench prepare            signs the sample parent in and stores the home page's data, in QUILLMARK_HOME
//   quillmark-bench open|scroll|stall|growth|pdf-view
//   quillmark-bench store              against a large service of its own: prints store_ratio, the storing of a
//                                      score history in which every row changed, against plain SQLite writing the
//                                      same rows
//
// All but `store` use the service that QUILLMARK_BASE_URL names, which runs in a process of its own so that its work
// does not count as the application's.

#include "FirstFrame.h"

#include "account/model/KWLogInAndOutService.h"
#include "app/AppConfig.h"
#include "app/AuthorizationCenter.h"
#include "app/KWEnvManager.h"
#include "app/KWIMService.h"
#include "app/db/FMDatabaseManager.h"
#include "demo/DemoService.h"
#include "demo/SampleAccounts.h"
#include "launch/Allocator.h"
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
#include "wrongbook/view/KWExportFinishViewController.h"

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
#include <valgrind/callgrind.h>

#include <cstdio>
#include <malloc.h>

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
        // Under callgrind, only what comes between the tap and the first paint is counted.
        CALLGRIND_TOGGLE_COLLECT;
        tap();
        std::ignore = waitUntil([&] { return watch.elapsed >= 0; }, 20s);
        CALLGRIND_TOGGLE_COLLECT;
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

/// How long a screen takes to come up, in milliseconds; negative when it does not.
struct OpenTimes {
    /// The first open in the run, which loads what the screen needs for the first time and stores its data.
    double first = -1;
    /// The median of the opens after it.
    double again = -1;
};

/// Opens the screen once, then as often as asked.
OpenTimes openTimes(App& app, const mainScreens::Route& route, int times)
{
    OpenTimes measured;
    QList<double> times_ms;
    for (int round = 0; round <= times; ++round) {
        app.home();
        route.before(app.driver());
        const double elapsed = app.timeToFirstFrame([&] { route.tap(app.driver()); });
        app.settle();
        if (round == 0)
            measured.first = elapsed;
        else if (elapsed >= 0)
            times_ms.append(elapsed);
    }
    app.home();
    measured.again = times_ms.isEmpty() ? -1 : median(times_ms);
    return measured;
}

int prepare()
{
    return signedInApp() ? 0 : 1;
}

int open()
{
    const std::unique_ptr<App> signedIn = signedInApp();
    if (!signedIn)
        return 1;
    App& app = *signedIn;
    OpenTimes slowest{0, 0};
    // QUILLMARK_BENCH_ROUTES names the routes to take, for a profile of a few screens; by default every one.
    const QStringList only = qEnvironmentVariable("QUILLMARK_BENCH_ROUTES").split(',', Qt::SkipEmptyParts);
    for (const mainScreens::Route& route : mainScreens::routes()) {
        if (!only.isEmpty() && !only.contains(route.name))
            continue;
        try {
            const OpenTimes elapsed = openTimes(app, route, 5);
            note(QString("  open %1 %2 ms, first %3 ms")
                     .arg(route.name)
                     .arg(elapsed.again, 0, 'f', 1)
                     .arg(elapsed.first, 0, 'f', 1));
            slowest = {std::max(slowest.first, elapsed.first), std::max(slowest.again, elapsed.again)};
        } catch (const gui::Failure& failure) {
            note("  open " + route.name + " failed: " + failure.what());
            app.home();
        }
    }
    print("open_ms", slowest.again);
    print("open_first_ms", slowest.first);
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

/// Paints a step of the scroll as the window does in use: the update that the move asked for is delivered as the event
/// loop delivers it, and moves the pixels on the screen and paints only the strip that comes into view. Neither way
/// is inlined, so that a profile tells them apart.
[[gnu::noinline]] void paintAsInUse(QWidget*)
{
    QCoreApplication::sendPostedEvents();
}

/// Paints the whole window for a step of the scroll.
[[gnu::noinline]] void paintInFull(QWidget* window)
{
    QCoreApplication::sendPostedEvents();
    window->repaint();
}

/// Counts the paints of a window and of the widgets in it while it lives.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* window)
        : window(window)
    {
        qApp->installEventFilter(this);
    }

    int frames = 0;
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && watched == window)
            ++frames;
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            (watched == window || window->isAncestorOf(static_cast<QWidget*>(watched))))
            ++paints;
        return false;
    }

private:
    QWidget* window;
};

/// The time of each frame while the view scrolls down by a finger's pace, at most `frames` of them, painted by `paint`.
QList<double> scrollFrames(App& app, int frames, void (*paint)(QWidget*))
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
        paint(window);
        times.append(double(clock.nsecsElapsed()) / 1e6);
    }
    return times;
}

/// Scrolls the longest screens down, each as painted in use and painted in full, and prints the 99th percentile of the
/// frame times of each.
int scroll()
{
    const std::unique_ptr<App> signedIn = signedInApp();
    if (!signedIn)
        return 1;
    App& app = *signedIn;
    const std::pair<const char*, void (*)(QWidget*)> ways[]{{"scroll_ms", paintAsInUse},
                                                            {"scroll_full_ms", paintInFull}};
    for (const auto& [name, paint] : ways) {
        QList<double> all;
        for (const mainScreens::Route& route : mainScreens::routes()) {
            if (!QStringList{"exams", "report", "notices", "wrong_questions"}.contains(route.name))
                continue;
            app.home();
            route.before(app.driver());
            route.tap(app.driver());
            app.settle();
            PaintCount count(app.topScreen()->window());
            const QList<double> times = scrollFrames(app, 1500, paint);
            note(QString("  %1 %2: %3 steps, %4 frames, %5 paints, 99th percentile %6 ms")
                     .arg(name, route.name)
                     .arg(times.size())
                     .arg(count.frames)
                     .arg(count.paints)
                     .arg(percentile(times, 0.99), 0, 'f', 2));
            all += times;
        }
        app.home();
        print(name, percentile(all, 0.99));
    }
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

/// The wrong questions of every subject, fetched and stored, a list for each semester.
QList<SemesterQuestions> everySemester()
{
    QList<SemesterQuestions> semesters;
    for (const KWWQSubjectsModel& subject : KWWQSubjectsModel::listAllObjects()) {
        bool fetched = false;
        KWWrongQuestionService::getQuestionListWithSubjectName(
            subject.subject, [&] { fetched = true; }, [&](const KWNetWorkError&) { fetched = true; });
        std::ignore = waitUntil([&] { return fetched; }, 60s);
        semesters += KWWrongQuestionService::fetchQuestionListFromDBWithSubject(subject.subject);
    }
    return semesters;
}

/// What the export screen prints with.
Stationery exportStationery()
{
    const Image logo("export_logo");
    return {.font = theme::font(8),
            .textColor = theme::title,
            .ruleColor = theme::background,
            .logo = logo.pixmap(logo.size(), 6).toImage(),
            .siteAddress = KWEnvManager::sharedInstance().siteHost};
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
    for (const SemesterQuestions& semester : everySemester())
        questions += semester;
    questions = questions.mid(0, 200);
    note(QString("  exporting %1 questions").arg(questions.size()));
    const QTemporaryDir folder;
    std::unique_ptr<BookExporter> exporter;
    longest = std::max(longest, stallDuring("export", [&](auto done) {
                           exporter = std::make_unique<BookExporter>(questions, true, exportStationery(),
                                                                     folder.filePath("book.pdf"));
                           QObject::connect(exporter.get(), &BookExporter::finished, [done](bool) { done(); });
                           exporter->start();
                       }));
    print("stall_ms", longest);
    return 0;
}

/// Goes every route 220 times and prints how much the heap in use grew over the last 200, in percent.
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
    const size_t heapBefore = mallinfo2().uordblks;
    for (int measured = 0; measured < 200; ++measured)
        round();
    const long after = residentKilobytes();
    const size_t heapAfter = mallinfo2().uordblks;
    note(QString("  resident memory %1 kB after warming up, %2 kB after 200 rounds; the allocator's blocks in use "
                 "%3 kB, then %4 kB")
             .arg(before)
             .arg(after)
             .arg(heapBefore / 1024)
             .arg(heapAfter / 1024));
    // What the application holds on to shows in the heap's blocks in use; resident memory hides it among the pages
    // that the allocator keeps either way.
    print("growth_percent", 100.0 * (double(heapAfter) - double(heapBefore)) / double(heapBefore));
    return 0;
}

/// The growth of resident memory, in MB, from before the export of the semester that holds the most wrong questions to
/// the most it holds while the parent pages through that export, from the first page to the last and back, a screen
/// at a time.
int pdfView()
{
    const std::unique_ptr<App> signedIn = signedInApp();
    if (!signedIn)
        return 1;
    App& app = *signedIn;

    const QList<SemesterQuestions> semesters = everySemester();
    const auto longest =
        std::ranges::max_element(semesters, {}, [](const SemesterQuestions& semester) { return semester.size(); });
    const SemesterQuestions largest = longest == semesters.end() ? SemesterQuestions() : *longest;
    const QTemporaryDir folder;
    const QString filePath = folder.filePath("book.pdf");
    const long before = residentKilobytes();
    {
        BookExporter exporter(largest, true, exportStationery(), filePath);
        bool finished = false;
        QObject::connect(&exporter, &BookExporter::finished, [&](bool) { finished = true; });
        exporter.start();
        if (!waitUntil([&] { return finished; }, 300s))
            note("  the export does not finish");
    }
    app.settle();
    drainEvents();
    const long exported = residentKilobytes();
    // The kernel's peak from here on catches every moment of the paging, and not only those between screens.
    resetPeakResident();
    app.stack()->pushViewController(new KWExportFinishViewController(filePath));
    app.settle();
    ScrollView* pages = scrollerOf(app.topScreen());
    int pageCount = 0;
    // Down to the last page, then back up; each screen waits until its pages are drawn.
    for (const int direction : {1, -1}) {
        for (bool moved = pages != nullptr; moved;) {
            const int offset = pages->contentOffset();
            pages->setContentOffset(std::clamp(offset + direction * pages->height(), 0, pages->maximumOffset()));
            moved = pages->contentOffset() != offset;
            std::ignore = waitUntil(
                [&] {
                    const QList<ImageView*> shown = pages->findChildren<ImageView*>("pageView");
                    return std::ranges::all_of(shown, [&](ImageView* page) {
                        return page->visibleRegion().isEmpty() || !page->image().isNull();
                    });
                },
                20s);
            pageCount += moved;
        }
    }
    const long peak = std::max(exported, peakResidentKilobytes());
    note(QString("  %1 questions, %2 kB of PDF, %3 screens paged; resident memory %4 kB before the export, %5 kB after "
                 "it, at most %6 kB while paging")
             .arg(largest.size())
             .arg(QFileInfo(filePath).size() / 1024)
             .arg(pageCount)
             .arg(before)
             .arg(exported)
             .arg(peak));
    print("pdf_view_mb", double(peak - before) / 1024);
    app.stack()->popToRootViewController();
    return 0;
}

constexpr auto fullScorePath = "/mapi/v1/score/full-score";
/// The tables that storing the score history writes, in the order in which the application writes them.
const QStringList storedTables{"KWSubjectScoreModel", "KWExamModel"};

/// The reply's body, fetched with the session's cookie; empty when it fails.
QByteArray fetched(const QString& address)
{
    // The transport deletes its replies once they have finished.
    QByteArray body;
    bool isDone = false;
    QNetworkReply* reply = VODFireworkHost::sharedHost().transport().get(QNetworkRequest(QUrl(address)));
    QObject::connect(reply, &QNetworkReply::finished, [&, reply] {
        body = reply->readAll();
        isDone = true;
    });
    std::ignore = waitUntil([&] { return isDone; }, 60s);
    return body;
}

/// The score history with every exam and every subject changed, so that storing it changes every row.
QByteArray everyRowChanged(const QByteArray& reply)
{
    QJsonObject envelope = QJsonDocument::fromJson(reply).object();
    QJsonArray exams = envelope["data"].toArray();
    for (QJsonValueRef exam : exams) {
        QJsonObject object = exam.toObject();
        object["name"] = object["name"].toString() + "·";
        QJsonArray subjects = object["detailList"].toArray();
        for (QJsonValueRef subject : subjects) {
            QJsonObject changed = subject.toObject();
            changed["subject"] = changed["subject"].toString() + "·";
            subject = changed;
        }
        object["detailList"] = subjects;
        exam = object;
    }
    envelope["data"] = exams;
    return QJsonDocument(envelope).toJson(QJsonDocument::Compact);
}

/// The rows of a table as SQLite holds them, without their ids, in the order of the ids.
using StoredRows = QList<QList<sqlite3_value*>>;

/// Storing the score history with plain SQLite, as fast as this schema allows: the application's tables, indexes and
/// pragmas, a connection opened once, statements prepared once, and the rows that the application wrote, taken from
/// its database beforehand, written in one transaction.
class PlainStore {
public:
    /// Makes the application's tables and their indexes in a database of its own.
    PlainStore(const QString& applicationDatabase, const QString& path)
    {
        sqlite3_open_v2(applicationDatabase.toUtf8().constData(), &source, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_open(path.toUtf8().constData(), &db);
        exec("pragma journal_mode = wal; pragma synchronous = normal");
        sqlite3_stmt* schema = nullptr;
        sqlite3_prepare_v2(source,
                           "select sql from sqlite_master where tbl_name = ? and sql is not null order by type desc",
                           -1, &schema, nullptr);
        for (const QString& table : storedTables) {
            sqlite3_bind_text(schema, 1, table.toUtf8().constData(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(schema) == SQLITE_ROW)
                exec(reinterpret_cast<const char*>(sqlite3_column_text(schema, 0)));
            sqlite3_reset(schema);
            const QStringList columns = columnsOf(table);
            const QString row = '(' + QStringList(columns.size(), "?").join(", ") + ')';
            for (int rows : {1, batch})
                (rows == 1 ? inserts : batchInserts)
                    .append(prepare(QString("insert into %1 (`%2`) values %3")
                                        .arg(table, columns.join("`, `"), QStringList(rows, row).join(", "))));
            deletes.append(prepare("delete from " + table));
            restarts.append(prepare("update sqlite_sequence set seq = 0 where name = '" + table + "'"));
        }
        sqlite3_finalize(schema);
    }

    ~PlainStore()
    {
        for (const QList<StoredRows>& kept : std::as_const(rowSets)) {
            for (const StoredRows& rows : kept) {
                for (const QList<sqlite3_value*>& row : rows)
                    std::ranges::for_each(row, sqlite3_value_free);
            }
        }
        for (const QList<sqlite3_stmt*>* statements : {&inserts, &batchInserts, &deletes, &restarts})
            std::ranges::for_each(*statements, sqlite3_finalize);
        sqlite3_close(db);
        sqlite3_close(source);
    }

    /// Keeps what the application's database holds now, to be written as set `index`.
    void keep()
    {
        QList<StoredRows>& kept = rowSets.emplaceBack();
        for (const QString& table : storedTables) {
            StoredRows& rows = kept.emplaceBack();
            const QStringList columns = columnsOf(table);
            sqlite3_stmt* select = nullptr;
            sqlite3_prepare_v2(source,
                               QString("select `%1` from %2 order by Id").arg(columns.join("`, `"), table).toUtf8(), -1,
                               &select, nullptr);
            while (sqlite3_step(select) == SQLITE_ROW) {
                QList<sqlite3_value*>& row = rows.emplaceBack();
                for (int column = 0; column < columns.size(); ++column)
                    row.append(sqlite3_value_dup(sqlite3_column_value(select, column)));
            }
            sqlite3_finalize(select);
        }
    }

    qsizetype rowCount(qsizetype set) const
    {
        qsizetype count = 0;
        for (const StoredRows& rows : rowSets.value(set))
            count += rows.size();
        return count;
    }

    /// Makes the kept set the tables' only rows. Not inlined, as the application's side, so that a profile tells them
    /// apart.
    [[gnu::noinline]] bool store(qsizetype set)
    {
        bool isWritten = exec("begin");
        for (qsizetype table = 0; table < storedTables.size(); ++table) {
            isWritten &= step(deletes[table]) && step(restarts[table]);
            const StoredRows& rows = rowSets[set][table];
            for (qsizetype done = 0; done < rows.size();) {
                const bool isBatch = rows.size() - done >= batch;
                sqlite3_stmt* insert = isBatch ? batchInserts[table] : inserts[table];
                int parameter = 0;
                for (const QList<sqlite3_value*>& row : rows.mid(done, isBatch ? batch : 1)) {
                    for (sqlite3_value* value : row)
                        sqlite3_bind_value(insert, ++parameter, value);
                }
                isWritten &= step(insert);
                done += isBatch ? batch : 1;
            }
        }
        return exec("commit") && isWritten;
    }

private:
    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    static bool step(sqlite3_stmt* statement)
    {
        const int result = sqlite3_step(statement);
        sqlite3_reset(statement);
        return result == SQLITE_DONE;
    }

    sqlite3_stmt* prepare(const QString& sql)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v3(db, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        return statement;
    }

    /// The table's columns but its id, in their order.
    QStringList columnsOf(const QString& table) const
    {
        QStringList columns;
        sqlite3_stmt* info = nullptr;
        sqlite3_prepare_v2(source,
                           QString("select name from pragma_table_info('%1') where name != 'Id'").arg(table).toUtf8(),
                           -1, &info, nullptr);
        while (sqlite3_step(info) == SQLITE_ROW)
            columns.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 0))));
        sqlite3_finalize(info);
        return columns;
    }

    /// Rows in one statement: SQLite runs one statement of many rows much faster than as many of one row.
    static constexpr int batch = 64;

    sqlite3* source = nullptr;
    sqlite3* db = nullptr;
    QList<sqlite3_stmt*> inserts;
    QList<sqlite3_stmt*> batchInserts;
    QList<sqlite3_stmt*> deletes;
    QList<sqlite3_stmt*> restarts;
    /// By set, by table.
    QList<QList<StoredRows>> rowSets;
};

/// Stores the score history through the application's service, which fetches it and the school's configuration.
bool storeAsTheApplication()
{
    bool done = false;
    bool succeeded = false;
    KWScoreRankService::getExamInfosSyncWithSuccess([&](const ExamList&, bool) { done = succeeded = true; },
                                                    [&](const KWNetWorkError& error) {
                                                        note("  storing failed: " + error.msg);
                                                        done = true;
                                                    });
    std::ignore = waitUntil([&] { return done; }, 60s);
    return succeeded;
}

/// The records of a score history as the service makes them from its reply, ready to be stored.
struct History {
    QList<KWSubjectScoreModel> subjects;
    ExamList exams;

    /// What the service has stored last.
    static History stored() { return {KWSubjectScoreModel::listAllObjects(), KWExamModel::listAllObjects()}; }

    /// The application's storing step: the tables' rows replaced by the records, in one transaction.
    [[gnu::noinline]] bool store()
    {
        return FMDatabaseManager::inTransaction([this] {
            KWSubjectScoreModel::replaceAll(subjects);
            KWExamModel::replaceAll(exams);
        });
    }
};

/// Stores a score history in which every row changed, round after round, once through the application's record layer
/// and once with plain SQLite, and prints the ratio of their medians. The replies are fetched, parsed and mapped
/// beforehand: only the storing is timed.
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

    const std::array<QByteArray, 2> scores{fetched(service.url(fullScorePath)),
                                           everyRowChanged(fetched(service.url(fullScorePath)))};
    note(QString("  the score history is %1 kB").arg(scores[0].size() / 1024));
    const QTemporaryDir folder;
    PlainStore plain(FMDatabaseManager::path(), folder.filePath("plain.sqlite"));
    std::array<History, 2> histories;
    for (qsizetype set : {0, 1}) {
        service.always(QString("GET ") + fullScorePath).answerBytes(scores[set]);
        if (!storeAsTheApplication())
            return 1;
        histories[set] = History::stored();
        plain.keep();
    }
    note(QString("  each round writes %1 rows").arg(plain.rowCount(0)));
    // So that the first round of either side replaces the other set.
    plain.store(1);

    QList<double> application;
    QList<double> floor;
    for (int round = 0; round < 11; ++round) {
        History history = histories[round % 2];
        QElapsedTimer clock;
        clock.start();
        const bool stored = history.store();
        application.append(double(clock.nsecsElapsed()) / 1e6);
        clock.restart();
        const bool storedPlainly = plain.store(round % 2);
        floor.append(double(clock.nsecsElapsed()) / 1e6);
        if (!stored || !storedPlainly)
            note("  a round was not stored");
    }
    note(QString("  every row changed: application %1 ms, plain %2 ms").arg(median(application)).arg(median(floor)));
    print("store_ratio", median(application) / median(floor));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // As the application starts, so that what the process keeps is what the application would keep.
    allocator::setUp();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setDesktopFileName("quillmark");
    const QString command = argc > 1 ? QString(argv[1]) : QString();

    Animation::setEnabled(false);
    const std::map<QString, std::function<int()>> commands{{"prepare", prepare}, {"open", open},     {"scroll", scroll},
                                                           {"stall", stall},     {"growth", growth}, {"store", store},
                                                           {"pdf-view", pdfView}};
    if (const auto found = commands.find(command); found != commands.end())
        return found->second();
    std::fprintf(stderr, "usage: quillmark-bench prepare|open|scroll|stall|growth|store|pdf-view\n");
    return 2;
}
