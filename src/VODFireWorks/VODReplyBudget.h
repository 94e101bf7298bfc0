#pragma once

#include <QString>

#include <chrono>

class QNetworkReply;
class QNetworkRequest;

/// What a reply from the network may cost: its bytes, counted as they arrive, and its time from the request to its
/// last byte. Every reply that is read whole keeps to it, so that no reply, however large, slow or endless, holds
/// more memory than this or a request longer than its deadline.
struct VODReplyBudget {
    /// Three times the largest reply that a child with years of exams, wrong questions and thousands of notices
    /// brings, and eight times the largest of them in JSON. A JSON reply of this many bytes of the smallest objects
    /// takes Qt's parser about thirty times as much memory.
    qint64 maxBytes = 4 * 1024 * 1024;
    /// From the request to the last byte, however the bytes trickle in.
    std::chrono::milliseconds deadline = std::chrono::seconds(30);
    /// A transfer on which nothing moves for this long fails before its deadline.
    std::chrono::milliseconds stallTimeout = std::chrono::seconds(20);

    /// Sets the stall time-out on a request that is about to be sent.
    void prepare(QNetworkRequest& request) const;
    /// Keeps the reply to the budget from now on: it is aborted as soon as it announces or has brought more than
    /// `maxBytes`, or at the deadline, and `overrunOf` then says why.
    void watch(QNetworkReply* reply) const;
    /// Why the budget ended the reply; empty when it did not.
    static QString overrunOf(const QNetworkReply& reply);
};
