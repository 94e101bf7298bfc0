#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "platform/Secrets.h"
#include "support/Testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

TEST(Preferences, KeepAnyKeyApartAndReportAFailedWrite)
{
    ASSERT_TRUE(preferences::setValue("id:a/b", 1));
    ASSERT_TRUE(preferences::setValue("id:a", "two"));
    ASSERT_TRUE(preferences::remove("id:a"));
    EXPECT_EQ(preferences::value("id:a/b").integer(), 1);
    EXPECT_TRUE(preferences::value("id:a").isNull());

    qputenv("QUILLMARK_HOME", "/proc/no-such-folder");
    EXPECT_FALSE(preferences::setValue("id:a", 3));
}

TEST(Secrets, OpenOnlyUnalteredAndUnderTheirOwnKey)
{
    const QString sealed = secrets::seal("p+ssword").value();
    EXPECT_EQ(secrets::unseal(sealed), QByteArray("p+ssword"));
    EXPECT_FALSE(QByteArray::fromBase64(sealed.toLatin1()).contains("p+ssword"));
    EXPECT_EQ(secrets::unseal(sealed.sliced(4)), std::nullopt);
    EXPECT_EQ(secrets::unseal({}), std::nullopt);
    for (const QString& path : {paths::home(), paths::preferences() + "/sealing.key"})
        EXPECT_EQ(QFile::permissions(path).toInt() & 0x77, 0) << qPrintable(path);

    const QTemporaryDir otherHome;
    qputenv("QUILLMARK_HOME", otherHome.path().toLocal8Bit());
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

    ASSERT_TRUE(QDir(caches).removeRecursively());
    EXPECT_EQ(paths::caches(), caches);
    EXPECT_TRUE(QFileInfo(caches).isDir());
    EXPECT_EQ(QFile::permissions(caches).toInt() & 0x77, 0);
}
