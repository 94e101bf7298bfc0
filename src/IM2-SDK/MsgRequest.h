#pragma once

#include <QString>

#include <optional>

/// A query of one box.
struct MsgRequest {
    enum Direction { Inbox, Outbox, All };

    std::optional<QString> fromVersion;
    std::optional<QString> toVersion;
    bool isAsc = false;
    quint32 offset = 0;
    quint32 size = 0;
    QString boxType;
    Direction msgDirection = Inbox;
    /// Stays on the device.
    QString groupId;
};
