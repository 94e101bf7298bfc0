/*
 * Checks the stored preferences, sealed secrets and folders of the program, each beneath the home
 * that QUILLMARK_HOME names. The tests change that variable while they run, and the code under
 * test has to follow it at once. File permissions are read back from the file system, because they
 * decide who else can read the data.
 */
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "platform/Secrets.h"
#include "support/Testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

TEST(Preferences, KeepAnyKeyApartAndReportAFailedWrite)
{
    ASSERT_TRUE(preferences::setValue("id:a/b", 1));
    ASSERT_TRUE(preferences::setValue("id:a", "two"));
    // One key is the beginning of the other, up to the slash; removing the shorter must leave the
    // longer.
    ASSERT_TRUE(preferences::remove("id:a"));
    EXPECT_EQ(preferences::value("id:a/b").integer(), 1);
    EXPECT_TRUE(preferences::value("id:a").isNull());

    // No folder can be made under /proc, so the write has to fail, and setValue must say so.
    qputenv("QUILLMARK_HOME", "/proc/no-such-folder");
    EXPECT_FALSE(preferences::setValue("id:a", 3));
}

TEST(Secrets, OpenOnlyUnalteredAndUnderTheirOwnKey)
{
    const QString sealed = secrets::seal("p+ssword").value();
    EXPECT_EQ(secrets::unseal(sealed), QByteArray("p+ssword"));
    EXPECT_FALSE(QByteArray::fromBase64(sealed.toLatin1()).contains("p+ssword"));
    // Four Base64 characters are three whole bytes, so the rest still decodes and only the
    // unsealing can refuse it.
    EXPECT_EQ(secrets::unseal(sealed.sliced(4)), std::nullopt);
    EXPECT_EQ(secrets::unseal({}), std::nullopt);
    // Qt keeps the rights of others in the lowest hexadecimal digit and those of the group in the
    // next, so 0x77 covers both.
    for (const QString& path : {paths::home(), paths::preferences() + "/sealing.key"})
        EXPECT_EQ(QFile::permissions(path).toInt() & 0x77, 0) << qPrintable(path);

    const QTemporaryDir otherHome;
    qputenv("QUILLMARK_HOME", otherHome.path().toLocal8Bit());
    // Another home has another sealing key, so the same text no longer opens.
    EXPECT_EQ(secrets::unseal(sealed), std::nullopt);
}

TEST(Paths, AFolderIsMadeWhenMissingAndClosedToOthersWhenFoundOpen)
{
    const QTemporaryDir home;
    qputenv("QUILLMARK_HOME", home.path().toLocal8Bit());
    const QString caches = paths::caches();
    EXPECT_TRUE(QFileInfo(caches).isDir());

    QFile::setPermissions(caches, QFile::permissions(caches) | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther);
    EXPECT_EQ(paths::caches(), caches);
    EXPECT_EQ(QFile::permissions(caches).toInt() & 0x77, 0);

    // Removed after its path was already given out, so the folder must be looked for on every
    // call.
    ASSERT_TRUE(QDir(caches).removeRecursively());
    EXPECT_EQ(paths::caches(), caches);
    EXPECT_TRUE(QFileInfo(caches).isDir());
    EXPECT_EQ(QFile::permissions(caches).toInt() & 0x77, 0);
}

TEST(Paths, AFileInTheDataFolderIsTheOwnersAloneAndOneOutsideItIsTheUsersOwn)
{
    const QTemporaryDir home;
    const QTemporaryDir outside;
    qputenv("QUILLMARK_HOME", home.path().toLocal8Bit());
    const QString existing = outside.filePath("existing.pdf");
    ASSERT_TRUE(QFile(existing).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::setPermissions(existing, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    struct Case {
        mode_t umask;
        QString path;
        int permissions;
    };
    // The umask belongs to the whole process, so it is put back after the loop.
    const mode_t earlier = ::umask(022);
    for (const auto& [mask, path, permissions] : {
             // In the data folder the file is 0600 under a umask that would allow 0644. Outside, a
             // new file gets 0666 less the umask, so 027 gives 0640, and an existing file keeps
             // the 0640 it had.
             Case{022, paths::documents() + "/a.pdf", 0600},
             Case{022, outside.filePath("a.pdf"), 0644},
             Case{027, outside.filePath("b.pdf"), 0640},
             Case{002, outside.filePath("c.pdf"), 0664},
             Case{022, existing, 0640},
         }) {
        ::umask(mask);
        ASSERT_TRUE(paths::writeAtomically(path, "bytes")) << qPrintable(path);
        struct stat found {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &found), 0);
        EXPECT_EQ(found.st_mode & 0777, mode_t(permissions)) << qPrintable(path) << " with umask " << mask;
        EXPECT_EQ(paths::read(path), "bytes");
    }
    ::umask(earlier);
}
