#include "account/model/KWAccountMapping.h"

#include "account/model/KWRegion.h"
#include "platform/Clock.h"
#include "platform/Format.h"

namespace {

/// Codes count from 1; an unknown one leaves the field as it is.
void assignByCode(QString& field, const Json& code, const QStringList& names)
{
    if (const qint64 number = code.integer().value_or(0); number >= 1 && number <= names.size())
        field = names[number - 1];
}

QStringList* identityList(KWAccount& account, KWIdentityType type)
{
    if (type == KWIdentityType::TestTicket)
        return &account.bindingStudentTestTicket;
    return type == KWIdentityType::StudentNumber ? &account.bindingStudentNumber : nullptr;
}

/// The record as it is for a user who signs in now.
KWAccount signedIn(KWAccount account, const QString& userId, const QString& password)
{
    account.userId = userId;
    account.password = password;
    account.lastLoginTimestamp = format::fixed(double(Clock::current().now().toMSecsSinceEpoch()) / 1000, 6);
    account.areWeakSubjectsCurrent = false;
    return account;
}

/// What a record keeps of the parent whichever child is current.
KWAccount parentPart(const KWAccount& stored)
{
    KWAccount account;
    for (QString KWAccount::*field :
         {&KWAccount::uid, &KWAccount::accountName, &KWAccount::bindingPhoneNumber, &KWAccount::bindingEmail,
          &KWAccount::avatar, &KWAccount::nickname, &KWAccount::gender})
        account.*field = stored.*field;
    account.isAllowSetAccountName = stored.isAllowSetAccountName;
    return account;
}

} // namespace

QString KWAccountMapping::KeptTexts::text(const Json& value)
{
    return kept(value.text());
}

QStringList KWAccountMapping::KeptTexts::texts(const Json& value)
{
    QStringList texts = value.texts();
    for (QString& text : texts)
        text = kept(std::move(text));
    return texts;
}

QString KWAccountMapping::KeptTexts::kept(QString text)
{
    fits = fits && text.toUtf8().size() <= textLimit;
    return text;
}

KWAccount KWAccountMapping::newAccount(const QString& userId, const QString& password)
{
    return signedIn(KWAccount(), userId, password);
}

std::optional<KWAccount> KWAccountMapping::accountFromSession(const Json& data, const QString& password,
                                                              const std::optional<KWAccount>& stored)
{
    KeptTexts kept;
    const QString userId = kept.text(data["userId"]);
    const QString studentId = kept.text(data["studentId"]);
    const QString studentName = kept.text(data["studentName"]);
    if (!kept.fit())
        return std::nullopt;

    KWAccount base;
    if (stored && stored->userId == userId)
        base = stored->studentId == studentId ? *stored : parentPart(*stored);
    KWAccount account = signedIn(std::move(base), userId, password);
    account.bindingStudentName = studentName;
    // The session's own fields are as the reply makes them in a new record, whatever the stored one held.
    const KWAccount fresh;
    account.roleType = fresh.roleType;
    if (const auto role = data["roleType"].integer(); role == KWAccount::StudentRole || role == KWAccount::ParentRole)
        account.roleType = int(*role);
    account.isAllowRank = fresh.isAllowRank;
    account.applyShowRank(data["showRank"]);
    account.studentId = studentId;
    return account;
}

bool KWAccountMapping::applyAccountInfo(KWAccount& record, const Json& data)
{
    if (!data.isObject())
        return false;
    KeptTexts kept;
    KWAccount account = record;
    account.avatar = scaledAvatar(kept.text(data["avatar"]));
    account.nickname = kept.text(data["nickname"]);
    assignByCode(account.gender, data["gender"], {"男", "女"});
    account.regionCode = kept.text(data["examProvince"]);
    account.regionName = KWRegion::regionNameWithCode(account.regionCode);

    const Json school = data["school"];
    account.schoolId = kept.text(school["schoolId"]);
    account.schoolName = kept.text(school["name"]);
    account.schoolRegionCode = kept.text(school["code"]);

    account.learnningStage = kept.text(data["studySection"]);
    account.examYear = kept.text(data["entranceExamTime"]);
    assignByCode(account.scienceType, data["scienceType"], {"理科", "文科", "其他"});
    if (data["scienceType"].integer() == 3 && !data["examSubject"].isNull())
        account.examSubject = kept.texts(data["examSubject"]);

    account.accountName = kept.text(data["loginName"]);
    account.isAllowSetAccountName = data["isAllow"].flag();
    account.bindingPhoneNumber = kept.text(data["phoneNumber"]);
    account.bindingEmail = kept.text(data["email"]);

    const Json candidate = data["candidateDetail"];
    account.bindingStudentName = kept.text(candidate["name"]);
    // Despite its name, this member is the roll number.
    account.bindingStudentRollNo = kept.text(candidate["studentId"]);
    account.bindingStudentNumber = kept.texts(candidate["studentNo"]);
    account.bindingStudentTestTicket = kept.texts(candidate["candidateNo"]);

    if (!kept.fit())
        return false;
    record = std::move(account);
    return true;
}

void KWAccountMapping::addIdentity(KWAccount& account, KWIdentityType type, const QString& identity)
{
    if (type == KWIdentityType::RollNo)
        account.bindingStudentRollNo = identity;
    else if (QStringList* list = identityList(account, type))
        list->append(identity);
}

void KWAccountMapping::replaceIdentity(KWAccount& account, KWIdentityType type, const QString& identity)
{
    if (QStringList* list = identityList(account, type))
        list->clear();
    addIdentity(account, type, identity);
}

QString KWAccountMapping::scaledAvatar(const QString& address)
{
    if (address.isEmpty())
        return {};
    const QStringList pieces = address.split('?');
    return pieces.first() + "@base@tag=imgScale&w=100?" + pieces.last();
}
