#pragma once

#include "platform/Json.h"

#include <QNetworkRequest>

#include <chrono>
#include <functional>

class QNetworkReply;

/// The messaging client's HTTP requests. Each is one step in a sequence that goes on in its callback, which runs once
/// and from the event loop. When the context is destroyed first, the request is abandoned without a word.
namespace NetworkUtils {

/// Names and values, in the order in which they are sent.
using Fields = QList<std::pair<QString, QString>>;

/// Null when no JSON came. Both keep to the reply budget (`VODReplyBudget`) and fail past it.
void syncGet(const QString& address, const Fields& params2Uri, const Fields& params2Header, QObject* context,
             std::function<void(const Json& reply)> done);
/// The reply's body, whatever its status; empty when the transfer failed.
void syncPost(const QString& address, const Fields& params2Header, const QByteArray& data, QObject* context,
              std::function<void(const QByteArray& reply)> done);
void syncPut(const QString& address, const Fields& params2Header, const QByteArray& data, QObject* context,
             std::function<void(bool isStatus200)> done);

/// An address that is not http or https gives a request that fails.
QNetworkRequest createRequest(const QString& address, const Fields& header, std::chrono::seconds timeout);
/// The reply is deleted after the callback.
QNetworkReply* send(const QByteArray& method, const QNetworkRequest& request, const QByteArray& data, QObject* context,
                    std::function<void(QNetworkReply& reply)> done);
/// 0 when no reply came.
int statusOf(const QNetworkReply& reply);
/// Whether no request is under way.
bool isIdle();

} // namespace NetworkUtils
