/*
 * Moves attachments to and from the object store in two steps. The name service is first asked for
 * a signed access, which extractMetaDataForKs turns into the form KSManager needs; only then does
 * KSManager put or get the bytes. Each step starts in the callback of the one before, and a
 * failure at any point ends the chain through the caller's failure callback.
 */
#include "IM2-SDK/IMServerCommunicator.h"

#include "IM2-SDK/IMSettings.h"
#include "IM2-SDK/KSManager.h"

#include <QFile>

namespace {

const QString invalidAccess = "invalid response from nameservice";
const QString uploadFailed = "fail to upload normal image";

// One null text among the four rejects the whole answer, so KSManager is not called with a partly
// filled access. A text that is empty but not null passes.
std::optional<KSManager::MetaInfo> extractMetaDataForKs(const Json& data)
{
    const QStringList values{data["signDate"].text(), data["bucket"].text(), data["signature"].text(),
                             data["ksaddr"].text()};
    if (std::ranges::any_of(values, &QString::isNull))
        return std::nullopt;
    // The indexes follow the order of the list above, so the two must be changed together.
    return KSManager::MetaInfo{.date = values[0], .bucket = values[1], .authorization = values[2], .ksUrl = values[3]};
}

// No arguments give an empty suffix, which asks for the object as stored. The pair "w", "100"
// gives "@base@tag=imgScale&w=100". Order is kept, and names and values go in as they stand.
QString composeExtraArgs(const IMServerCommunicator::Fields& extraArgs)
{
    QString suffix = extraArgs.isEmpty() ? "" : "@base@tag=imgScale";
    for (const auto& [name, value] : extraArgs)
        suffix += "&" + name + "=" + value;
    return suffix;
}

} // namespace

void IMServerCommunicator::postAttachment(const QString& attachmentId, const QByteArray& data,
                                          Callback<const QString&> success, IMFailure failure)
{
    // An empty id or empty data fails before the name service is asked.
    if (attachmentId.isEmpty() || data.isEmpty())
        return failure(-6, uploadFailed);

    // Read from the settings at each upload, so a changed address takes effect without a restart.
    nameServiceUrl = IMSettings::current().nameServiceUrl;
    getServiceValue({{"name", "DIDuvorUvovoz"}}, &requests, [=](const Json& access) {
        const auto metaInfo = extractMetaDataForKs(access);
        if (!metaInfo)
            return failure(-6, invalidAccess);
        KSManager::sharedInstance().post2Ks(attachmentId, *metaInfo, data, [=](bool isStored) {
            isStored ? success(attachmentId) : failure(-6, uploadFailed);
        });
    });
}

void IMServerCommunicator::downloadAttachment(const QString& attachmentId, const Fields& extraArgs,
                                              Callback<const QByteArray&> success, IMFailure failure)
{
    if (!isServerConnected())
        return failure(-5, networkIsLost);

    // Fits KSManager's failure callback, which carries only a text, to the caller's, which also
    // wants a code.
    const auto fail = [failure](const QString& message) { failure(-6, message); };
    // Reads the whole file into memory for the caller; the file itself stays where it was
    // downloaded.
    const auto readFile = [success, fail](const QString& path) {
        QFile file(path);
        file.open(QFile::ReadOnly) ? success(file.readAll()) : fail(KSManager::downloadFailed);
    };
    getServiceValue({{"name", "KSCloudDownload"}, {"attachmentId", attachmentId}}, &requests, [=](const Json& access) {
        const auto metaInfo = extractMetaDataForKs(access);
        if (!metaInfo)
            return fail(invalidAccess);
        KSManager::sharedInstance().getFromKs(attachmentId, composeExtraArgs(extraArgs), *metaInfo, readFile, fail);
    });
}
