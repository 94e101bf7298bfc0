#pragma once

#include "account/model/KWIdentityType.h"
#include "app/KWAccount.h"
#include "platform/Json.h"

/// How the service's replies fill an account record.
namespace KWAccountMapping {

/// The most bytes of UTF-8 that a text of a reply may have when the account keeps it.
inline constexpr qsizetype textLimit = 1024;

/// Reads the texts of a reply that the account keeps. Only they count toward the account store's limit: a reply may
/// carry longer members that nothing keeps. A reply with a longer text that is kept is damaged: it is not taken, and
/// the account stays as it was.
class KeptTexts {
public:
    QString text(const Json& value);
    QStringList texts(const Json& value);
    /// Whether every text read so far fits the account store.
    bool fit() const { return fits; }

private:
    QString kept(QString text);

    bool fits = true;
};

/// A record for a user who signs in now.
KWAccount newAccount(const QString& userId, const QString& password);
/// A new record from the "data" of a session reply, or nothing when a text it keeps does not fit the account store.
/// It starts from `stored` when that is the same user's record, so that what the sign-in's later steps write stays as
/// it was stored while they fail; when the session names another child than `stored` has, only the parent's own
/// fields are taken from it. The session's own fields (`roleType`, `isAllowRank`) are never taken from `stored`. Its
/// child's database opens when it is made current.
std::optional<KWAccount> accountFromSession(const Json& data, const QString& password,
                                            const std::optional<KWAccount>& stored = std::nullopt);
/// Writes the "data" of an account-information or student-token reply into the record. `studentId` stays. False, and
/// the record stays as it was, when the "data" is no object or a text it keeps does not fit the account store.
bool applyAccountInfo(KWAccount& account, const Json& data);

/// Replaces the roll number; any other number joins its list, even when it is there already.
void addIdentity(KWAccount& account, KWIdentityType type, const QString& identity);
/// Makes the number the only one of its kind.
void replaceIdentity(KWAccount& account, KWIdentityType type, const QString& identity);
/// The address of the picture's small version.
QString scaledAvatar(const QString& address);

} // namespace KWAccountMapping
