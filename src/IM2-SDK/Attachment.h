#pragma once

#include <QString>

/// A file that goes with a message. Its bytes lie in the object store under the id.
struct Attachment {
    QString attachmentId;
    QString attachmentType;
    QString attachmentName;
    qint64 attachmentSize = 0;
    qint32 height = 0;
    qint32 width = 0;
    qint32 duration = 0;

    bool operator==(const Attachment&) const = default;
};
