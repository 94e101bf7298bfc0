/*
 * Checks how export files are named and how a child's files are found again by the end of those
 * names. Naming and listing have to replace characters alike, or a child whose name has a blank
 * would lose its exports. The tests write tiny files into the documents folder and compare exact
 * lists.
 */
#include "wrongbook/model/ExportFiles.h"
#include "platform/Paths.h"
#include "support/Testing.h"

#include <QDir>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Checks on each call that the file stays directly in the documents folder, then hands back the
// bare name to compare.
QString nameOf(const QString& subject, const QString& semester, const QString& child, bool withAnswers = false)
{
    const QFileInfo file(exportFiles::pathFor(subject, semester, child, withAnswers));
    EXPECT_EQ(file.absolutePath(), QDir(paths::documents()).absolutePath()) << "it lies directly in the folder";
    return file.fileName();
}

void touch(const QString& name)
{
    ASSERT_TRUE(paths::writeAtomically(paths::documents() + '/' + name, "%PDF"));
}

QStringList listedFor(const QString& child)
{
    QStringList names;
    for (const QFileInfo& file : exportFiles::listFor(child))
        names << file.fileName();
    // Sorted by name, because the order of the listing has a test of its own.
    names.sort();
    return names;
}

} // namespace

TEST(ExportFiles, NamesTheFileSoThatNoServerTextSteersItsPath)
{
    // Parts are joined by underscores, and blanks, slashes and control characters become
    // underscores too. For "../.." the leading dot and the slash are replaced and the other dots
    // stay, which gives "_._..". The explicit length 7 keeps the zero byte: three bytes for each
    // character and one between them.
    const struct {
        QString subject, semester, child, name;
    } cases[] = {
        {"数学", "2026-2027学年上学期", "林晓宇", "数学_2026-2027学年上学期_林晓宇_练习.pdf"},
        {"数 学", "上 学期", "Lin Xiaoyu", "数_学_上_学期_Lin_Xiaoyu_练习.pdf"},
        {"../..", "/etc", "a/b", "_._..__etc_a_b_练习.pdf"},
        {".hidden", "学期.一", "张.三", "_hidden_学期.一_张.三_练习.pdf"},
        {QString::fromUtf8("数\0学", 7), "学期\n\t", "\x1b张", "数_学_学期____张_练习.pdf"},
        {"", "", "", "___练习.pdf"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(nameOf(each.subject, each.semester, each.child), each.name) << each.subject.toStdString();

    const QString review = nameOf(".", "学期", "张三", true);
    EXPECT_EQ(review, "__学期_张三_复习.pdf") << "only the first character of the name is a dot replaced";
    EXPECT_NE(review, nameOf(".", "学期", "张三", false));
}

TEST(ExportFiles, ListsTheFilesWhoseNameEndsInTheChildsName)
{
    // For 张三 the first two names match. The others fail on a longer name, the name standing in
    // front, the suffix, an underscore inside the name or an unknown kind.
    for (const char* name : {"数学_学期_张三_练习.pdf", "物理_学期_张三_复习.pdf", "数学_学期_张三丰_练习.pdf",
                             "张三_数学_学期_李四_练习.pdf", "数学_学期_张三_练习.PDF", "数学_学期_张三_练习.txt",
                             "数学_学期_张_三_复习.pdf", "数学_学期_张三_其他.pdf"})
        touch(name);
    // A folder whose name fits must not be listed as a file.
    ASSERT_TRUE(QDir(paths::documents()).mkdir("语文_学期_张三_练习.pdf"));

    EXPECT_THAT(listedFor("张三"), ElementsAre("数学_学期_张三_练习.pdf", "物理_学期_张三_复习.pdf"));
    EXPECT_THAT(listedFor("张三丰"), ElementsAre("数学_学期_张三丰_练习.pdf"));
    EXPECT_THAT(listedFor("张 三"), ElementsAre("数学_学期_张_三_复习.pdf")) << "with the blank replaced";
    EXPECT_THAT(listedFor(""), IsEmpty());
    EXPECT_THAT(listedFor(QDir(paths::documents()).dirName()), IsEmpty()) << "the folder's own name counts for nothing";
}

TEST(ExportFiles, ListsTheNewestFirst)
{
    touch("a_张三_练习.pdf");
    touch("b_张三_复习.pdf");
    QFile older(paths::documents() + "/a_张三_练习.pdf");
    ASSERT_TRUE(older.open(QIODevice::ReadWrite));
    // Times a day apart fix the order however coarse the file system's clock is. The expected
    // order is the reverse of the one by name.
    ASSERT_TRUE(older.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    older.close();
    touch("c_张三_练习.pdf");
    QFile newest(paths::documents() + "/c_张三_练习.pdf");
    ASSERT_TRUE(newest.open(QIODevice::ReadWrite));
    ASSERT_TRUE(newest.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
    newest.close();

    QStringList names;
    for (const QFileInfo& file : exportFiles::listFor("张三"))
        names << file.fileName();
    EXPECT_THAT(names, ElementsAre("c_张三_练习.pdf", "b_张三_复习.pdf", "a_张三_练习.pdf"));
}
