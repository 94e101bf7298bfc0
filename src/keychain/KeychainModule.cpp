#include "keychain/KeychainModule.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace {

// The keychain is asked once in a process's life, and nothing can go on without its answer.
QKeychain::Error run(QKeychain::Job& job)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    job.setAutoDelete(false);
    job.setKey("account-store");
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error();
}

} // namespace

QByteArray KeychainModule::sealingKey(const QByteArray& newKey)
{
    // A locked keychain may still hold the key, so a new one is written only when there certainly is none.
    QKeychain::ReadPasswordJob read("Quillmark");
    if (run(read) != QKeychain::EntryNotFound)
        return read.binaryData();

    QKeychain::WritePasswordJob write("Quillmark");
    write.setBinaryData(newKey);
    return run(write) == QKeychain::NoError ? newKey : QByteArray();
}
