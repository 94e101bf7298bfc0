#pragma once

#include "net/KWRequestRole.h"

#include <QString>

/// What the request gate knows of the child whom the service's session serves.
///
/// It is known (which child), unknown, or being brought back to a child by a step of the gate's own (which). The
/// outcome of every request that may move the session changes it through `after`, the one table of its transitions.
class KWSessionState {
public:
    enum class Kind { Known, Unknown, Restoring };

    /// How a request ended, as far as the session is concerned.
    enum class Outcome {
        /// A success, or a sign-in's codes 10 and 11, that the application took.
        Taken,
        /// The envelope's code is no success.
        FailureCode,
        /// No envelope arrived: the connection failed, or the reply was no JSON object with a code.
        TransportFailure,
        /// A success that the application turned down.
        Refused,
        /// The request was dropped after it was sent, for its owner changed.
        Dropped,
        /// The gate gave up waiting for the reply.
        TimedOut,
    };

    static KWSessionState known(const QString& child) { return {Kind::Known, child}; }
    static KWSessionState unknown() { return {Kind::Unknown, {}}; }
    static KWSessionState restoring(const QString& child) { return {Kind::Restoring, child}; }

    Kind kind() const { return m_kind; }
    /// The child known, or being brought back; empty while unknown.
    const QString& child() const { return m_child; }
    /// Whether the service answers a child's request of this child for this child.
    bool serves(const QString& child) const { return m_kind == Kind::Known && m_child == child; }

    /// The state once the application has had the outcome of a request that does `change`. `named` is the child whom
    /// the reply or the request names: a session reply's "studentId", or the child whom a switch moves to. Empty when
    /// it names none.
    KWSessionState after(KWSessionChange change, Outcome outcome, const QString& named) const;

    bool operator==(const KWSessionState&) const = default;

private:
    KWSessionState(Kind kind, QString child)
        : m_kind(kind)
        , m_child(std::move(child))
    {
    }

    Kind m_kind;
    QString m_child;
};
