#pragma once

#include "platform/Json.h"

#include <optional>

/// The codes of a reply's envelope that the application acts on.
namespace KWReplyCode {
inline constexpr int noData = 1;
inline constexpr int noPhoneBound = 10;
inline constexpr int noChildBound = 11;
inline constexpr int sessionExpired = 3001;
inline constexpr int sessionInvalid = 3004;
inline constexpr int unknownAccount = 9901;
inline constexpr int wrongPassword = 9902;
} // namespace KWReplyCode

/// Why a request failed. A local error is written `{.msg = "…"}`.
struct KWNetWorkError {
    /// The reply's "code"; absent when no envelope arrived and in errors made locally.
    std::optional<qint64> errorCode{};
    /// The reply's "msg", the transport's description, or a local text.
    QString msg{};
    Json data{};
    /// Nothing was sent, since the service's address would have carried a password or the session unencrypted.
    bool refusedInClear = false;
    /// The parent has been told already, or needs no telling: nothing is shown.
    bool isSilent = false;
    /// The request was dropped, sent or not, because the user or the child changed. Its caller only stops waiting:
    /// nothing of it is shown, stored or drawn.
    bool isDropped = false;

    /// The reply arrived but could not be stored. When the disk refused it, the application tells the parent once
    /// (`KWNotification::storageUnavailable`), and the error is silent.
    static KWNetWorkError notStored(const QString& msg);

    /// The reply arrived, but what it holds cannot be read as what was asked for: nothing of it is stored, and it shows
    /// as any other failure of the service.
    static KWNetWorkError unreadable();

    /// The text to show; empty when the error is silent or the request was dropped.
    QString localizedDescription() const;
};
