#include "account/view/KWLoginViewController.h"
#include "app/KWIMService.h"
#include "app/KWNotice.h"
#include "app/KWNotifications.h"
#include "app/db/FMDatabaseManager.h"
#include "demo/messaging/Notices.h"
#include "platform/DataFolderLock.h"
#include "platform/Format.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "report/view/KWStudyGuideViewController.h"
#include "score/model/KWSchoolConfigModel.h"
#include "score/model/KWScoreRankService.h"
#include "score/model/ScoreSheet.h"
#include "score/view/KWScoreQueryViewController.h"
#include "sound/StoredData.h"
#include "support/gui/AppTest.h"
#include "ui/Image.h"
#include "ui/KWAlertView.h"
#include "ui/Theme.h"
#include "wrongbook/model/BookExporter.h"
#include "wrongbook/model/ExportFiles.h"
#include "wrongbook/model/KWWrongQuestionService.h"
#include "wrongbook/view/KWExportWrongQuestionViewController.h"
#include "wrongbook/view/KWWrongQuestionListViewController.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr auto fullScore = "GET /mapi/v1/score/full-score";
/// What a failure without a code of the service says.
constexpr auto serverTrouble = "服务器吓cry了！呆会儿试试吧";
/// What the application says, once in a run, when the disk refuses what it stores.
constexpr auto cannotSave = "存储空间不可用，数据无法保存";

QStringList storedExamIds()
{
    QStringList ids;
    for (const SqlRow& row : KWExamModel::excuteQueryWithSql("select examId from KWExamModel order by Id"))
        ids.append(row["examId"].text());
    return ids;
}

struct Corruption {
    const char* name;
    std::function<void(QFile& file)> apply;
};

/// Spoils a child's database as it lies on the disk once the process that wrote it has gone.
void spoilClosedDatabase(const QString& path, const std::function<void(QFile&)>& spoil)
{
    FMDatabaseManager::close();
    QFile::remove(path + "-wal");
    QFile::remove(path + "-shm");
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::ReadWrite));
    spoil(file);
}

void PrintTo(const Corruption& corruption, std::ostream* stream)
{
    *stream << corruption.name;
}

class CorruptDatabaseTest : public AppTest, public testing::WithParamInterface<Corruption> {};

TEST_P(CorruptDatabaseTest, TheApplicationStartsAnewOnIt)
{
    launchSignedIn();
    const QString path = FMDatabaseManager::path();
    const qint64 exams = KWExamModel::count();
    ASSERT_GT(exams, 0);
    // As at the end of a process.
    quit();
    ASSERT_NO_FATAL_FAILURE(spoilClosedDatabase(path, GetParam().apply));

    launch();
    EXPECT_EQ(integrityOf(FMDatabaseManager::path()), "ok");
    EXPECT_EQ(KWExamModel::count(), exams);
    gui::clickText("更多考试动态");
    EXPECT_TRUE(gui::showsText("查看成绩单"));
}

INSTANTIATE_TEST_SUITE_P(, CorruptDatabaseTest,
                         testing::Values(Corruption{"garbage",
                                                    [](QFile& file) {
                                                        file.resize(0);
                                                        file.write(QByteArray(64 * 1024, '\x5a'));
                                                    }},
                                         Corruption{"cut", [](QFile& file) { file.resize(file.size() / 2); }},
                                         Corruption{"empty", [](QFile& file) { file.resize(0); }},
                                         Corruption{"pages_overwritten",
                                                    [](QFile& file) {
                                                        file.seek(4096);
                                                        file.write(QByteArray(8192, '\xff'));
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

/// No file may grow beyond the size, by default none, or be written there while it lives, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t size = 0)
    {
        getrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{size, previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &previous); }
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit previous{};
};

class FullDiskTest : public ServiceTest {
protected:
    FullDiskTest()
    {
        FMDatabaseManager::registerClasses<KWExamModel, KWSubjectScoreModel, KWSchoolConfigModel, KWWQSubjectsModel,
                                           KWWQExamInfoModel, KWWQQuestionModel>();
        signIn();
        NotificationCenter::observe(KWNotification::storageUnavailable, &observer, [this] { ++announcements; });
    }

    /// How often the application has been told that the disk refuses its data, once the events have run.
    int announced()
    {
        std::ignore = waitUntil([this] { return announcements > 0; });
        drainEvents();
        return announcements;
    }

private:
    QObject observer;
    int announcements = 0;
};

TEST_F(FullDiskTest, TheAccountStoreKeepsWhatItHeldAndTellsOfTheFailedWrite)
{
    const QString file = paths::preferences() + "/preferences.json";
    const QByteArray stored = paths::read(file);
    ASSERT_FALSE(stored.isEmpty());
    account().nickname = "小林";
    {
        const FullDisk disk;
        EXPECT_FALSE(center().updateAccountLocalStore());
    }
    EXPECT_EQ(paths::read(file), stored);
    EXPECT_EQ(announced(), 1);
}

TEST_F(FullDiskTest, ARefreshFailsAndKeepsWhatWasStored)
{
    const Outcome<ExamList, bool> first;
    KWScoreRankService::getExamInfosSyncWithSuccess(first.success(), first.failure());
    ASSERT_TRUE(first.succeeds());
    const QStringList stored = storedExamIds();
    ASSERT_FALSE(stored.isEmpty());
    // As a later run finds it: a file of this run would give way to one in memory.
    const QString path = FMDatabaseManager::path();
    FMDatabaseManager::close();
    ASSERT_TRUE(FMDatabaseManager::open(path));

    // The new history lacks the newest exam.
    service.always(fullScore).transformData([](const QJsonValue& data) {
        QJsonArray exams = data.toArray();
        exams.removeFirst();
        return exams;
    });
    const FullDisk disk;
    const Outcome<ExamList, bool> refresh;
    KWScoreRankService::getExamInfosSyncWithSuccess(refresh.success(), refresh.failure());
    ASSERT_TRUE(refresh.fails());
    EXPECT_EQ(storedExamIds(), stored);
    // The application tells of the disk; the refresh's own failure says nothing that blames the service.
    EXPECT_EQ(refresh.error().localizedDescription(), "");
    // The scores and the school's choice of figures are stored as their replies come, one event or two apart; the
    // application shows its alert once whatever the count.
    EXPECT_GE(announced(), 1);
}

TEST_F(FullDiskTest, AnExportReportsFailureAndLeavesNoFile)
{
    const Outcome<> subjects;
    KWWrongQuestionService::getSubjectsListSuccess(subjects.success(), subjects.failure());
    ASSERT_TRUE(subjects.succeeds());
    const QString subject = KWWQSubjectsModel::firstWithCriteria("order by Id").value().subject;
    const Outcome<> questions;
    KWWrongQuestionService::getQuestionListWithSubjectName(subject, questions.success(), questions.failure());
    ASSERT_TRUE(questions.succeeds());
    const SemesterQuestions semester = KWWrongQuestionService::fetchQuestionListFromDBWithSubject(subject).value(0);
    ASSERT_FALSE(semester.isEmpty());

    const QTemporaryDir folder;
    const QString path = folder.filePath("book.pdf");
    std::optional<bool> saved;
    {
        const FullDisk disk;
        BookExporter exporter(
            semester, true, {.font = theme::font(8), .logo = Image("export_logo").pixmap({40, 40}, 1).toImage()}, path);
        QObject::connect(&exporter, &BookExporter::finished, [&](bool isSaved) { saved = isSaved; });
        exporter.start();
        ASSERT_TRUE(waitUntil([&] { return saved.has_value(); }));
    }
    EXPECT_FALSE(*saved);
    EXPECT_FALSE(QFile::exists(path));
}

/// The data folder on a small disk of its own, which can be made read-only. Only root can mount one; the disk goes when
/// the fixture does, whatever the test's outcome.
class DataDisk {
protected:
    DataDisk()
        : folder(QFile::encodeName(paths::home()))
    {
        if (mount("quillmark-test", folder.constData(), "tmpfs", flags, "size=32m,mode=0700") == 0)
            isMounted = true;
        else
            failure = std::strerror(errno);
    }
    ~DataDisk()
    {
        if (isMounted)
            umount2(folder.constData(), MNT_DETACH);
    }
    Q_DISABLE_COPY_MOVE(DataDisk)

    /// Empty, or why the disk cannot be changed.
    QString remount(unsigned long readOnly)
    {
        return mount(nullptr, folder.constData(), nullptr, MS_REMOUNT | flags | readOnly, nullptr) == 0
                   ? QString()
                   : std::strerror(errno);
    }

    /// Why no disk could be mounted.
    QString failure;

private:
    static constexpr unsigned long flags = MS_NOSUID | MS_NODEV | MS_NOEXEC;

    QByteArray folder;
    bool isMounted = false;
};

/// The application with its data on a disk that turns read-only once something has been stored.
class ReadOnlyDiskTest : protected DataDisk, public AppTest {
protected:
    void SetUp() override
    {
        if (!failure.isEmpty())
            GTEST_SKIP() << "no disk of its own can be mounted on the data folder (" << failure.toStdString()
                         << "); only root can do that";
    }

    /// Ends the application, for a disk with a file open for writing cannot turn read-only.
    void makeReadOnly()
    {
        quit();
        FMDatabaseManager::close();
        const QString refusal = remount(MS_RDONLY);
        ASSERT_TRUE(refusal.isEmpty()) << "the disk does not turn read-only: " << refusal.toStdString();
    }

    void makeWritable()
    {
        quit();
        FMDatabaseManager::close();
        const QString refusal = remount(0);
        ASSERT_TRUE(refusal.isEmpty()) << "the disk does not turn writable: " << refusal.toStdString();
    }

    void openWrongQuestions(const QString& subject)
    {
        gui::clickText("学习指导");
        top<KWStudyGuideViewController>();
        gui::clickText(subject, gui::find("wqCollectionView"));
        top<KWWrongQuestionListViewController>();
    }

    /// Whether a pull of the notice box reports success.
    static std::optional<bool> syncNotices()
    {
        std::optional<bool> isSynced;
        KWIMService::pullHistoryMessageWithSuccessBlock([&] { isSynced = true; }, [&] { isSynced = false; });
        std::ignore = waitUntil([&] { return isSynced.has_value(); });
        return isSynced;
    }

    void backToHome()
    {
        stack()->popToRootViewController(false);
        selectTab(Routes::Tab::Child);
    }
};

TEST_F(ReadOnlyDiskTest, RefreshesSyncsAndExportsFailDeleteNothingAndTheStoredDataStillShows)
{
    launchSignedIn();
    openWrongQuestions("数学");
    const SemesterQuestions semester = KWWrongQuestionService::fetchQuestionListFromDBWithSubject("数学").value(0);
    ASSERT_FALSE(semester.isEmpty());
    const QString earlierExport = exportFiles::pathFor(semester.first().subject, semester.first().semesterName,
                                                       account().bindingStudentName, false);
    ASSERT_TRUE(paths::writeAtomically(earlierExport, "the earlier export"));
    backToHome();
    const QString database = FMDatabaseManager::path();
    const ExamList exams = KWScoreRankService::fetchAllExamInfo();
    ASSERT_GE(exams.size(), 2);
    ASSERT_EQ(KWNotice::count(), demo::sampleNoticeCount);
    const QString stored = storedData(database);

    // Each would change what is stored: the newest exam is gone from the history, and a notice is new.
    service.always(fullScore).transformData([](const QJsonValue& data) {
        QJsonArray history = data.toArray();
        history.removeFirst();
        return history;
    });
    demo::sendNotice(service, "下周一停课");
    ASSERT_NO_FATAL_FAILURE(makeReadOnly());
    // As the application starts: the read-only disk cannot hold its lock either.
    std::optional<DataFolderLock> lock;
    lock.emplace();
    ASSERT_EQ(lock->state(), DataFolderLock::State::CannotBeHeld);
    launch();

    EXPECT_EQ(confirmAlert(), cannotSave);
    EXPECT_THAT(requestedPaths(), Contains(QString(fullScore).section(' ', 1)));
    EXPECT_TRUE(gui::showsText(scoreSheet::examTitle(exams[0])));
    gui::clickText("更多考试动态");
    top<KWScoreQueryViewController>();
    EXPECT_TRUE(gui::showsText(scoreSheet::examTitle(exams[0], " ")));
    EXPECT_TRUE(gui::showsText(scoreSheet::examTitle(exams[1], " ")));

    EXPECT_EQ(syncNotices(), false);
    backToHome();
    selectTab(Routes::Tab::Me);
    gui::clickText("通知中心");
    settle();
    EXPECT_EQ(gui::findAll("contentLabel").size(), demo::sampleNoticeCount);
    EXPECT_FALSE(gui::showsText("下周一停课"));

    backToHome();
    openWrongQuestions("数学");
    gui::click("rightBarButton");
    auto* table = gui::find("tableView", top<KWExportWrongQuestionViewController>());
    gui::click(gui::findAll("checkImageView", table).at(0));
    gui::click("exportButton");
    gui::clickText("仅导错题，不导答案（用于练习）");
    EXPECT_EQ(toasts.take(), "导出失败");
    EXPECT_FALSE(gui::showsText("100%"));
    EXPECT_FALSE(gui::showsText("查看"));
    EXPECT_EQ(paths::read(earlierExport), "the earlier export");
    EXPECT_THAT(QDir(paths::documents()).entryList(QDir::Files), ElementsAre(QFileInfo(earlierExport).fileName()));
    // The refreshes of the exams, the subjects and the questions failed without a word of their own.
    EXPECT_THAT(toasts.texts(), ElementsAre("导出失败"));
    EXPECT_FALSE(gui::isShown<KWAlertView>()) << "told once";

    quit();
    lock.reset();
    ASSERT_NO_FATAL_FAILURE(makeWritable());
    EXPECT_EQ(integrityOf(database), "ok");
    EXPECT_EQ(storedData(database), stored);
    // Only the disk stood in the way.
    launch();
    EXPECT_TRUE(gui::showsText(scoreSheet::examTitle(exams[1])));
    EXPECT_EQ(KWExamModel::count(), exams.size() - 1);
    EXPECT_EQ(syncNotices(), true);
    EXPECT_EQ(KWNotice::count(), demo::sampleNoticeCount + 1);
}

} // namespace

namespace {

/// How the empty data folder refuses to be written.
enum class Refusal { ReadOnly, Full };

void PrintTo(Refusal refusal, std::ostream* stream)
{
    *stream << (refusal == Refusal::ReadOnly ? "read_only" : "full");
}

/// The application's first start on a data folder that holds nothing and keeps nothing.
class UnwritableFolderTest : protected DataDisk, public AppTest, public testing::WithParamInterface<Refusal> {
protected:
    void SetUp() override
    {
        if (GetParam() == Refusal::Full) {
            disk.emplace();
            return;
        }
        if (!failure.isEmpty())
            GTEST_SKIP() << "no disk of its own can be mounted on the data folder (" << failure.toStdString()
                         << "); only root can do that";
        const QString refusal = remount(MS_RDONLY);
        ASSERT_TRUE(refusal.isEmpty()) << "the disk does not turn read-only: " << refusal.toStdString();
    }
    void TearDown() override
    {
        quit();
        disk.reset();
    }

    /// As a parent does on a new device: through the introduction, which shows at every start where nothing is kept.
    void launchFirstTime()
    {
        showsTutorial = true;
        launch();
        for (int page = 0; page < 3; ++page)
            gui::click("nextButton");
    }

    std::optional<FullDisk> disk;
};

TEST_P(UnwritableFolderTest, TheParentIsToldOnceAndSeesTheSchoolsExamsForTheRun)
{
    const demo::Exam& newest = service.sampleChild().school->exams().front();
    launchFirstTime();
    signInByClicks();

    EXPECT_EQ(confirmAlert(), cannotSave);
    EXPECT_EQ(gui::textOf(gui::find("scoreLabel")), format::number(newest.results().of(service.sampleChild())));
    EXPECT_FALSE(gui::showsText("请耐心等待学校发布成绩"));
    gui::clickText("更多考试动态");
    top<KWScoreQueryViewController>();
    EXPECT_TRUE(gui::showsText("查看成绩单"));
    stack()->popToRootViewController(false);
    gui::clickText("学习指导");
    top<KWStudyGuideViewController>();
    EXPECT_FALSE(gui::showsText("还未发布成绩"));
    EXPECT_THAT(toasts.texts(), IsEmpty());
    EXPECT_FALSE(gui::isShown<KWAlertView>()) << "told once";

    // Nothing of the sign-in was kept, as the parent was told.
    quit();
    launchFirstTime();
    top<KWLoginViewController>();
}

INSTANTIATE_TEST_SUITE_P(, UnwritableFolderTest, testing::Values(Refusal::ReadOnly, Refusal::Full),
                         testing::PrintToStringParamName());

/// A first start against a school with years of data, on a disk that fills once the child's database has been made.
class FillingDiskTest : public AppTest {
protected:
    FillingDiskTest()
        : AppTest({.large = true})
    {
    }
    void TearDown() override
    {
        quit();
        disk.reset();
    }

    std::optional<FullDisk> disk;
};

TEST_F(FillingDiskTest, WhatArrivesAfterTheDiskHasFilledShowsForTheRun)
{
    const demo::Exam& newest = service.sampleChild().school->exams().front();
    showsTutorial = true;
    launch();
    for (int page = 0; page < 3; ++page)
        gui::click("nextButton");
    // Room for the database's tables and a few rows, not for years of exams and notices.
    disk.emplace(256 * 1024);
    signInByClicks();

    EXPECT_EQ(confirmAlert(), cannotSave);
    EXPECT_FALSE(FMDatabaseManager::keepsWrites());
    EXPECT_EQ(gui::textOf(gui::find("scoreLabel")), format::number(newest.results().of(service.sampleChild())));
    EXPECT_FALSE(gui::showsText("请耐心等待学校发布成绩"));
    EXPECT_EQ(KWNotice::count(), demo::largeNoticeCount);
    selectTab(Routes::Tab::Me);
    gui::clickText("通知中心");
    settle();
    EXPECT_FALSE(gui::showsText("暂无数据"));
    EXPECT_FALSE(gui::findAll("contentLabel").isEmpty());
    EXPECT_FALSE(gui::isShown<KWAlertView>()) << "told once";
}

/// The application on a child's database whose file holds no database.
class DatabaseInMemoryTest : public AppTest {
protected:
    /// Signs in once to learn where the child's database lies, and leaves a folder in its place, which no database
    /// can be made in, and a device that has kept no notices.
    void SetUp() override
    {
        launchSignedIn();
        path = FMDatabaseManager::path();
        quit();
        FMDatabaseManager::close();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path + suffix);
        ASSERT_TRUE(QDir().mkpath(path));
        ASSERT_TRUE(preferences::remove(boxVersionKey));
    }

    const QString boxVersionKey = QString(demo::sample::parent.userId) + "_im2_version_key";
    QString path;
};

TEST_F(DatabaseInMemoryTest, NoticesKeptOnlyInMemoryDoNotAdvanceTheVersionAndComeAgainOnAWritableDisk)
{
    launch();
    EXPECT_FALSE(FMDatabaseManager::keepsWrites());
    ASSERT_TRUE(waitUntil([] { return KWNotice::count() == demo::sampleNoticeCount; }));
    settle();
    EXPECT_TRUE(preferences::value(boxVersionKey).isNull()) << preferences::value(boxVersionKey).text().toStdString();

    quit();
    FMDatabaseManager::close();
    ASSERT_TRUE(QDir(path).removeRecursively());
    launch();
    ASSERT_TRUE(FMDatabaseManager::keepsWrites());
    EXPECT_TRUE(waitUntil([] { return KWNotice::count() == demo::sampleNoticeCount; })) << KWNotice::count();
    settle();
    EXPECT_FALSE(preferences::value(boxVersionKey).isNull());
}

/// Bytes of the file over the first page of a table that the start-up only writes.
class DamagedMidWriteTest : public AppTest {};

TEST_F(DamagedMidWriteTest, TheWriteThatFindsTheDamageIsKeptInTheNewDatabase)
{
    launchSignedIn();
    const QString path = FMDatabaseManager::path();
    // The notices come once, by the box's version, and SQLite's own table counts the tables that took rows.
    const auto countsWithoutNotices = [&](const QString& file) {
        QMap<QString, qint64> counts = rowCounts(file);
        counts.remove("KWNotice");
        counts.remove("sqlite_sequence");
        return counts;
    };
    const QMap<QString, qint64> before = countsWithoutNotices(path);
    ASSERT_GT(before.value("KWExamModel"), 0);
    // The row ids' counters are read only by a write that adds rows.
    const qint64 page =
        KWExamModel::excuteQueryWithSql("select rootpage from sqlite_master where name = 'sqlite_sequence'")
            .value(0)["rootpage"]
            .integer()
            .value_or(0);
    ASSERT_GT(page, 1);
    quit();
    ASSERT_NO_FATAL_FAILURE(spoilClosedDatabase(path, [page](QFile& file) {
        file.seek((page - 1) * 4096);
        file.write(QByteArray(4096, '\x5a'));
    }));

    launch();
    EXPECT_TRUE(QFile::exists(path + ".damaged"));
    EXPECT_EQ(integrityOf(path), "ok");
    EXPECT_EQ(countsWithoutNotices(path), before);
    EXPECT_FALSE(gui::showsText("请耐心等待学校发布成绩"));
}

} // namespace
