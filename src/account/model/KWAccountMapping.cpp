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

bool isWithinLimit(const QJsonValue& value)
{
    if (value.isString())
        return value.toString().toUtf8().size() <= KWAccountMapping::textLimit;
    if (value.isArray())
        return std::ranges::all_of(value.toArray(), isWithinLimit);
    if (value.isObject())
        return std::ranges::all_of(value.toObject(), isWithinLimit);
    return true;
}

} // namespace

bool KWAccountMapping::fitsTheAccountStore(const Json& data)
{
    return isWithinLimit(data.value());
}

KWAccount KWAccountMapping::newAccount(const QString& userId, const QString& password)
{
    KWAccount account;
    account.userId = userId;
    account.password = password;
    account.lastLoginTimestamp = format::fixed(double(Clock::current().now().toMSecsSinceEpoch()) / 1000, 6);
    return account;
}

KWAccount KWAccountMapping::accountFromSession(const Json& data, const QString& password)
{
    KWAccount account = newAccount(data["userId"].text(), password);
    account.bindingStudentName = data["studentName"].text();
    if (const auto role = data["roleType"].integer(); role == KWAccount::StudentRole || role == KWAccount::ParentRole)
        account.roleType = int(*role);
    account.applyShowRank(data["showRank"]);
    account.studentId = data["studentId"].text();
    return account;
}

void KWAccountMapping::applyAccountInfo(KWAccount& account, const Json& data)
{
    account.avatar = scaledAvatar(data["avatar"].text());
    account.nickname = data["nickname"].text();
    assignByCode(account.gender, data["gender"], {"男", "女"});
    account.regionCode = data["examProvince"].text();
    account.regionName = KWRegion::regionNameWithCode(account.regionCode);

    const Json school = data["school"];
    account.schoolId = school["schoolId"].text();
    account.schoolName = school["name"].text();
    account.schoolRegionCode = school["code"].text();

    account.learnningStage = data["studySection"].text();
    account.examYear = data["entranceExamTime"].text();
    assignByCode(account.scienceType, data["scienceType"], {"理科", "文科", "其他"});
    if (data["scienceType"].integer() == 3 && !data["examSubject"].isNull())
        account.examSubject = data["examSubject"].texts();

    account.accountName = data["loginName"].text();
    account.isAllowSetAccountName = data["isAllow"].flag();
    account.bindingPhoneNumber = data["phoneNumber"].text();
    account.bindingEmail = data["email"].text();

    const Json candidate = data["candidateDetail"];
    account.bindingStudentName = candidate["name"].text();
    // Despite its name, this member is the roll number.
    account.bindingStudentRollNo = candidate["studentId"].text();
    account.bindingStudentNumber = candidate["studentNo"].texts();
    account.bindingStudentTestTicket = candidate["candidateNo"].texts();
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
