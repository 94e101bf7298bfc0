/*
 * Holds a network reply to limits of size and time. Prepare must run before the request is sent
 * and watch right after; a reply that overruns is marked with the reason and aborted, and
 * overrunOf reads that mark later.
 */
#include "VODFireWorks/VODReplyBudget.h"

#include <QNetworkReply>
#include <QTimer>

namespace {

constexpr auto overrunProperty = "replyBudgetOverrun";

void stop(QNetworkReply* reply, const QString& why)
{
    // Keeps a reply that has already ended from being marked as an overrun.
    if (reply->isFinished())
        return;
    // Must precede the abort, which emits finished straight away; handlers of that signal already
    // ask for the reason.
    reply->setProperty(overrunProperty, why);
    reply->abort();
}

} // namespace

void VODReplyBudget::prepare(QNetworkRequest& request) const
{
    request.setTransferTimeout(int(stallTimeout.count()));
}

void VODReplyBudget::watch(QNetworkReply* reply) const
{
    // Qt stops reading from the network once a byte more than the budget waits, so that no more is ever held.
    reply->setReadBufferSize(maxBytes + 1);
    const auto stopWhenTooLong = [reply, limit = maxBytes] {
        // A missing length reads as 0, and then only the bytes that arrived count. Those are the
        // unread ones, so nobody may read before the end.
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > limit || reply->bytesAvailable() > limit)
            stop(reply, QString("The reply is longer than %1 bytes").arg(limit));
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, stopWhenTooLong);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, stopWhenTooLong);

    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply, seconds = deadline.count() / 1000.0] {
        stop(reply, QString("The reply did not come within %1 s").arg(seconds));
    });
    QObject::connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    timer->start(deadline);
}

QString VODReplyBudget::overrunOf(const QNetworkReply& reply)
{
    return reply.property(overrunProperty).toString();
}
