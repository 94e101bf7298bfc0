#pragma once

#include "IM2-SDK/IMCallback.h"
#include "IM2-SDK/NetworkUtils.h"

#include <QDateTime>
#include <QObject>

/// Posted with the "filePath" before a download's success callback.
inline const QString IM2_DOWNLOAD_DONE_NOTIFICATION = "IM2_DOWNLOAD_DONE_NOTIFICATION";

/// The client of the object store. The keys "", "." and ".." would name the bucket itself, and fail without a request.
class KSManager : public QObject {
public:
    /// A signed access to the store.
    struct MetaInfo {
        QString date;
        QString bucket;
        QString authorization;
        /// What follows the bucket in the store's host.
        QString ksUrl;
    };
    using FileSuccess = Callback<const QString&>;

    static inline const QString downloadFailed = "Download failed";

    static KSManager& sharedInstance();

    void post2Ks(const QString& key, const MetaInfo& metaInfo, const QByteArray& data, Callback<bool> done);
    /// Downloads into a new file in `getTempDir`. The suffix follows the key in the address.
    void getFromKs(const QString& key, const QString& extraAppending, const MetaInfo& metaInfo, FileSuccess success,
                   IMTextFailure failure);
    /// Downloads a small version of a picture, signed on the device with the settings' credentials.
    void getFromKs(const QString& key, FileSuccess success, IMTextFailure failure);

    /// The value of the "Authorization" header.
    static QString constructSignature(const QString& verb, const QString& date, const QString& strResources);
    /// The HMAC-SHA1 of the text, in Base64.
    static QString hexEncode(const QString& key, const QString& text);
    /// "Mon, 7 Dec 2026 08:05:00 GMT", always in UTC.
    static QString strDateWithDate(const QDateTime& date, const QString& zone);
    /// Percent-encoded, with "+" for a blank.
    static QString URLEncodedString(const QString& text);
    /// Where downloads go and stay; it ends in "/".
    static QString getTempDir();

private:
    using QObject::QObject;

    void download(const QString& address, const NetworkUtils::Fields& header, const QString& destinationPath,
                  FileSuccess success, IMTextFailure failure);
};
