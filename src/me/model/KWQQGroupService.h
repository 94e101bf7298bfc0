#pragma once

#include "me/model/KWQQGroup.h"
#include "net/KWCallback.h"

/// Finds the official QQ group, and opens its card in the QQ client.
namespace KWQQGroupService {

/// Given at least one group, and whether the list comes from the store.
using Success = KWSuccess<QList<KWQQGroup>, bool>;

/// Asks the service and replaces the stored group. A reply that names no group is a failure.
void getQQGroupWithSuccess(Success success, KWFailure failure);
/// Reads the stored group; one of the two runs before the call returns.
void fetchQQGroupWithSuccess(Success success, KWCallback<> failure);
/// The group of the settings, for a device that has never heard of another.
KWQQGroup fallbackGroup();

/// Whether QQ was opened.
bool joinGroup(const QString& groupNumber, const QString& key);

} // namespace KWQQGroupService
