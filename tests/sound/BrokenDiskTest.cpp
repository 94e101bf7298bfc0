#include "app/db/FMDatabaseManager.h"
#include "score/model/KWScoreRankService.h"
#include "sound/StoredData.h"
#include "support/gui/AppTest.h"
#include "ui/Image.h"
#include "ui/Theme.h"
#include "wrongbook/model/BookExporter.h"
#include "wrongbook/model/KWWrongQuestionService.h"

#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace {

constexpr auto fullScore = "GET /mapi/v1/score/full-score";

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
    FMDatabaseManager::close();
    QFile::remove(path + "-wal");
    QFile::remove(path + "-shm");
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::ReadWrite));
    GetParam().apply(file);
    file.close();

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

/// No file may grow or be written while it lives, as on a full disk.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, previous.rlim_max};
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
        FMDatabaseManager::registerClasses<KWExamModel, KWSubjectScoreModel, KWWQSubjectsModel, KWWQExamInfoModel,
                                           KWWQQuestionModel>();
        signIn();
    }
};

TEST_F(FullDiskTest, ARefreshFailsAndKeepsWhatWasStored)
{
    const Outcome<ExamList, bool> first;
    KWScoreRankService::getExamInfosSyncWithSuccess(first.success(), first.failure());
    ASSERT_TRUE(first.succeeds());
    const QStringList stored = storedExamIds();
    ASSERT_FALSE(stored.isEmpty());

    // The new history lacks the newest exam.
    service.always(fullScore).transformData([](const QJsonValue& data) {
        QJsonArray exams = data.toArray();
        exams.removeFirst();
        return exams;
    });
    const FullDisk disk;
    const Outcome<ExamList, bool> refresh;
    KWScoreRankService::getExamInfosSyncWithSuccess(refresh.success(), refresh.failure());
    EXPECT_TRUE(refresh.fails());
    EXPECT_EQ(storedExamIds(), stored);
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

} // namespace
