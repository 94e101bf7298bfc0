#pragma once

/// What the application keeps on the device: the account store and the children's databases.
namespace KWDataStorage {

/// The disk has refused a write, being read-only or full. Posts `KWNotification::storageUnavailable` once the current
/// event is done; the refusals until then are told as one.
void announceRefusal();

} // namespace KWDataStorage
