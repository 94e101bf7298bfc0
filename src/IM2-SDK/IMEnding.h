#pragma once

/// Why a connection is over.
enum class IMEnding {
    /// The server or the network closed the socket, or it never opened.
    SocketError,
    /// The DISCONN was answered or timed out, or the server reported an error.
    Closed,
    CookieInvalid,
    ConnUnanswered,
    KickedOff,
    /// The server sent garbage or stopped answering pings.
    InvalidService,
};
