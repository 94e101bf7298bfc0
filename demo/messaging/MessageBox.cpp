/*
 * Keeps messages in memory in the order they were added and answers paged queries on them. Each
 * accepted message gets the next version, so the entries stay sorted by version, and queries rely
 * on that for their order.
 */
#include "demo/messaging/MessageBox.h"

#include <algorithm>

namespace demo {
namespace {

bool concernsUser(const im2::MsgData& message, const im2::QueryBoxRequest& request)
{
    const bool isReceiver = std::count(message.receivers().begin(), message.receivers().end(), request.userid()) > 0;
    const bool isSender = message.sender() == request.userid();
    // "inbox" leaves only received messages and "outbox" only sent ones; any other type, or none,
    // gives both.
    return (isReceiver && request.querytype() != "outbox") || (isSender && request.querytype() != "inbox");
}

} // namespace

bool MessageBox::add(im2::MsgData message, const std::string& boxType)
{
    if (!knownIds.insert(message.msgid()).second)
        return false;
    message.set_version(std::to_string(++lastVersion));
    message.set_status("normal");
    entries.push_back({lastVersion, boxType, std::move(message)});
    return true;
}

void MessageBox::remove(const std::string& msgId)
{
    // The id stays among the known ones, so a removed message cannot be added again.
    std::erase_if(entries, [&](const Entry& entry) { return entry.message.msgid() == msgId; });
}

MessageBox::Messages MessageBox::query(const im2::QueryBoxRequest& request) const
{
    // An empty version reads as 0, which lies below the first version, 1. From 3 to 5 yields
    // versions 4 and 5.
    const qint64 from = std::atoll(request.fromversion().c_str());
    const qint64 to = request.toversion().empty() ? lastVersion : std::atoll(request.toversion().c_str());

    std::vector<const im2::MsgData*> matching;
    for (const Entry& entry : entries) {
        const bool isInBox = request.boxtype().empty() || request.boxtype() == entry.boxType;
        if (isInBox && from < entry.version && entry.version <= to && concernsUser(entry.message, request))
            matching.push_back(&entry.message);
    }
    // Reversing before the page is cut makes offset 0 start at the newest message.
    if (request.sorttype() == "desc")
        std::ranges::reverse(matching);

    Messages page;
    // With 5 matches, offset 4 and size 3 the page holds one message; an offset of 5 or more gives
    // an empty page.
    const std::size_t size = request.size() > 0 ? request.size() : matching.size();
    for (std::size_t index = request.offset(); index < std::min(matching.size(), request.offset() + size); ++index)
        *page.Add() = *matching[index];
    return page;
}

} // namespace demo
