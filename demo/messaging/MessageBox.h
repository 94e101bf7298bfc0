#pragma once

#include "IM2-SDK/wire/Wire.h"

#include <set>
#include <vector>

namespace demo {

/// Every message that was sent to anyone, under a version that grows with each.
class MessageBox {
public:
    using Messages = google::protobuf::RepeatedPtrField<im2::MsgData>;

    /// False when a message with its id was added before.
    bool add(im2::MsgData message, const std::string& boxType);
    void remove(const std::string& msgId);
    /// Those after `fromVersion` and up to `toVersion`. An empty version or box, or the size 0, sets no limit.
    Messages query(const im2::QueryBoxRequest& request) const;

private:
    struct Entry {
        qint64 version;
        std::string boxType;
        im2::MsgData message;
    };

    std::vector<Entry> entries;
    std::set<std::string> knownIds;
    qint64 lastVersion = 0;
};

} // namespace demo
