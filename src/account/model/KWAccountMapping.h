#pragma once

#include "account/model/KWIdentityType.h"
#include "app/KWAccount.h"
#include "platform/Json.h"

/// How the service's replies fill an account record.
namespace KWAccountMapping {

/// The most bytes of UTF-8 that a text of a reply may have when the reply fills the account.
inline constexpr qsizetype textLimit = 1024;
/// Whether every text in the "data" of a reply fits the account store. A reply with a longer one is damaged: it is not
/// taken, and the account stays as it was.
bool fitsTheAccountStore(const Json& data);

/// A record for a user who signs in now.
KWAccount newAccount(const QString& userId, const QString& password);
/// A new record from the "data" of a session reply. Its child's database opens when it is made current.
KWAccount accountFromSession(const Json& data, const QString& password);
/// Writes the "data" of an account-information or student-token reply into the record. `studentId` stays.
void applyAccountInfo(KWAccount& account, const Json& data);

/// Replaces the roll number; any other number joins its list, even when it is there already.
void addIdentity(KWAccount& account, KWIdentityType type, const QString& identity);
/// Makes the number the only one of its kind.
void replaceIdentity(KWAccount& account, KWIdentityType type, const QString& identity);
/// The address of the picture's small version.
QString scaledAvatar(const QString& address);

} // namespace KWAccountMapping
