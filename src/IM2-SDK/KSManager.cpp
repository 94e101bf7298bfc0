/*
 * Stores and fetches objects over HTTP with signed headers. The access comes either from the
 * caller or, in the shorter getFromKs, from the settings' credentials through constructSignature.
 * Both kinds of download meet in the private download method, which streams into a temporary file
 * and lets it take its final name only on success. Uploads go straight to NetworkUtils::syncPut.
 */
#include "IM2-SDK/KSManager.h"

#include "IM2-SDK/IMSettings.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "platform/URLEncode.h"
#include "platform/Uuid.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QNetworkReply>
#include <QSaveFile>

using namespace std::chrono_literals;

namespace {

// Both sent as a header and included in the signed text, so the two uses must stay equal for a
// signature made here to match its request.
const QString contentType = "application/octet-stream";

bool namesAnObject(const QString& key)
{
    return !key.isEmpty() && key != "." && key != "..";
}

QString addressOf(const QString& key, const KSManager::MetaInfo& metaInfo)
{
    return "http://" + KSManager::URLEncodedString(metaInfo.bucket) + "." + metaInfo.ksUrl + "/" +
           KSManager::URLEncodedString(key);
}

NetworkUtils::Fields headerOf(const KSManager::MetaInfo& metaInfo)
{
    return {{"Content-Type", contentType}, {"Date", metaInfo.date}, {"Authorization", metaInfo.authorization}};
}

} // namespace

KSManager& KSManager::sharedInstance()
{
    // Created at first use as a child of the application object, which must therefore exist by
    // then and deletes it at its end.
    static auto* instance = new KSManager(QCoreApplication::instance());
    return *instance;
}

void KSManager::post2Ks(const QString& key, const MetaInfo& metaInfo, const QByteArray& data, Callback<bool> done)
{
    if (!namesAnObject(key))
        return done(false);
    NetworkUtils::syncPut(addressOf(key, metaInfo), headerOf(metaInfo), data, this, done);
}

// The new uuid as file name keeps two downloads of one key apart. The suffix is added after the
// key has been encoded, so its "@" and "&" reach the store unchanged.
void KSManager::getFromKs(const QString& key, const QString& extraAppending, const MetaInfo& metaInfo,
                          FileSuccess success, IMTextFailure failure)
{
    if (!namesAnObject(key))
        return failure(downloadFailed);
    download(addressOf(key, metaInfo) + extraAppending, headerOf(metaInfo), getTempDir() + uuid::create(), success,
             failure);
}

// The file is named after the key, so a later download of the same key replaces the earlier file.
void KSManager::getFromKs(const QString& key, FileSuccess success, IMTextFailure failure)
{
    const IMSettings::ObjectStore store = IMSettings::current().objectStore;
    if (!namesAnObject(key) || store.accessKeyId.isEmpty() || store.secretKey.isEmpty())
        return failure(downloadFailed);

    // One string serves both the signature and the "Date" header; formatting the time twice could
    // give two different seconds.
    const QString date = strDateWithDate(Clock::current().now(), "GMT");
    // The signed resource is the bucket and the plain key, without the encoding or the picture
    // suffix that the address has.
    const MetaInfo metaInfo{.date = date,
                            .bucket = store.bucket,
                            .authorization = constructSignature("GET", date, "/" + store.bucket + "/" + key),
                            .ksUrl = store.domain};
    download(addressOf(key, metaInfo) + "@base@tag=imgScale&h=200&w=20&m=1&c=1",
             headerOf(metaInfo) + NetworkUtils::Fields{{"Range", "bytes=0-"}}, getTempDir() + URLEncodedString(key),
             success, failure);
}

void KSManager::download(const QString& address, const NetworkUtils::Fields& header, const QString& destinationPath,
                         FileSuccess success, IMTextFailure failure)
{
    // Writes to a temporary file of its own, which becomes the destination only when all is well.
    const auto file = std::make_shared<QSaveFile>(destinationPath);
    // Permission is tested first, so a forbidden path is never opened.
    if (!paths::mayWrite(destinationPath) || !file->open(QSaveFile::WriteOnly))
        return failure(downloadFailed);

    // Holds the file through a shared pointer, as does the readyRead handler, so it outlives this
    // method. If it is released without a commit, QSaveFile discards what was written.
    const auto finish = [=](QNetworkReply& reply) {
        file->write(reply.readAll());
        // The order matters: commit comes last, so an error page or a broken transfer can't
        // replace the destination. Dividing by 100 accepts every 2xx status, including the 206
        // that answers a "Range" request. A failed write also makes commit fail.
        if (reply.error() != QNetworkReply::NoError || NetworkUtils::statusOf(reply) / 100 != 2 || !file->commit())
            return failure(downloadFailed);
        NotificationCenter::post(IM2_DOWNLOAD_DONE_NOTIFICATION, QJsonObject{{"filePath", destinationPath}});
        success(destinationPath);
    };
    QNetworkReply* reply =
        NetworkUtils::send("GET", NetworkUtils::createRequest(address, header, 1000s), {}, this, finish);
    // Writes the data as it arrives, so a large object need not be held in memory; finish adds
    // whatever is left.
    connect(reply, &QNetworkReply::readyRead, this, [reply, file] { file->write(reply->readAll()); });
}

// The signed text for a GET is "GET", an empty line, the content type, the date and the resource,
// each on its own line. Date and resource must be those of the request it is meant for.
QString KSManager::constructSignature(const QString& verb, const QString& date, const QString& strResources)
{
    const IMSettings::ObjectStore store = IMSettings::current().objectStore;
    const QString signedText = verb + "\n\n" + contentType + "\n" + date + "\n" + strResources;
    return "KSS " + store.accessKeyId + ":" + hexEncode(store.secretKey, signedText);
}

// The digest has 20 bytes, so the result is always 28 characters long.
QString KSManager::hexEncode(const QString& key, const QString& text)
{
    return QMessageAuthenticationCode::hash(text.toUtf8(), key.toUtf8(), QCryptographicHash::Sha1).toBase64();
}

// The C locale keeps day and month names English whatever the device's language. The zone is only
// appended; it does not convert the time.
QString KSManager::strDateWithDate(const QDateTime& date, const QString& zone)
{
    return QLocale::c().toString(date.toUTC(), "ddd, d MMM yyyy HH:mm:ss") + " " + zone;
}

QString KSManager::URLEncodedString(const QString& text)
{
    return URLEncode::encodeComponent(text).replace("%20", "+");
}

// A plain file under this name is removed first, because a folder could not be made in its place.
QString KSManager::getTempDir()
{
    const QString path = paths::documents() + "/testImageDownloadPath";
    if (QFileInfo(path).isFile())
        paths::remove(path);
    return paths::folder(path) + "/";
}
