#include "account/model/KWAccountMapping.h"
#include "account/model/KWCollegeTypeIndexs.h"
#include "account/model/KWRegionIndex.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

using namespace KWAccountMapping;

TEST(AccountMappingTest, ASessionReplyMakesANewRecord)
{
    const ManualClock clock(QDateTime::fromMSecsSinceEpoch(1'700'000'000'250));
    EXPECT_EQ(Json(accountFromSession(
                       json(R"({"userId":5,"studentId":"9","studentName":"林","roleType":2,"showRank":1})"), "pw")
                       ->toJson()),
              json(R"({"userId":"5","studentId":"9","bindingStudentName":"林","roleType":2,"isAllowRank":true,
                       "password":"pw","lastLoginTimestamp":"1700000000.250000","isAllowSetAccountName":false,
                       "bindingStudentTestTicket":[],"bindingStudentNumber":[],"examSubject":[],
                       "cookieProperty":{},"weakKnowledgePointSubjects":[]})"));

    const KWAccount odd = *accountFromSession(json(R"({"userId":"5","roleType":3,"showRank":0})"), "");
    EXPECT_EQ(odd.roleType, 0);
    EXPECT_FALSE(odd.isAllowRank);
}

TEST(AccountMappingTest, AccountInformationFillsFieldsAndItsAbsenceEmptiesMost)
{
    KWAccount account;
    account.studentId = "9";
    applyAccountInfo(account, json(R"({
        "avatar":"http://a/p?v=1", "nickname":"林爸", "gender":2, "examProvince":"001044", "studySection":"高中",
        "school":{"schoolId":3,"name":"一中","code":"001033"}, "entranceExamTime":2027, "scienceType":3,
        "examSubject":["物理"], "loginName":"lin", "isAllow":1, "phoneNumber":"138", "email":"a@b",
        "candidateDetail":{"name":"小雨","studentId":"G01","studentNo":[7],"candidateNo":["K1","K2"]}})"));
    EXPECT_EQ(account, KWAccount::fromJson(json(R"({
        "studentId":"9", "avatar":"http://a/p@base@tag=imgScale&w=100?v=1", "nickname":"林爸", "gender":"女",
        "regionCode":"001044", "regionName":"广东", "learnningStage":"高中", "schoolId":"3", "schoolName":"一中",
        "schoolRegionCode":"001033", "examYear":"2027", "scienceType":"其他", "examSubject":["物理"],
        "accountName":"lin", "isAllowSetAccountName":true, "bindingPhoneNumber":"138", "bindingEmail":"a@b",
        "bindingStudentName":"小雨", "bindingStudentRollNo":"G01", "bindingStudentNumber":["7"],
        "bindingStudentTestTicket":["K1","K2"]})")));

    applyAccountInfo(account,
                     json(R"({"gender":0,"scienceType":2,"examSubject":["历史"],"school":[],"examProvince":"x"})"));
    EXPECT_EQ(account, KWAccount::fromJson(json(R"({
        "studentId":"9", "gender":"女", "scienceType":"文科", "examSubject":["物理"], "regionCode":"x"})")));
}

TEST(AccountMappingTest, TheAvatarKeepsItsFirstAndLastPiece)
{
    EXPECT_EQ(scaledAvatar("a?b?c"), "a@base@tag=imgScale&w=100?c");
    EXPECT_EQ(scaledAvatar("a"), "a@base@tag=imgScale&w=100?a");
}

TEST(AccountMappingTest, RegionAndCollegeTablesMapNamesToCodes)
{
    const QStringList regions = KWRegionIndex::getAllRegionArray();
    ASSERT_EQ(regions.size(), 34);
    EXPECT_EQ((QStringList{regions[0], regions[14], regions[15], regions[33]}),
              (QStringList{"北京", "山东", "河南", "澳门"}));
    EXPECT_EQ(KWRegionIndex::getAllRegionIndexs()["重庆"], "001050");

    const auto colleges = KWCollegeTypeIndexs::getAllCollegeTypeIndexs();
    EXPECT_EQ(colleges["综合"], "10");
    EXPECT_EQ(colleges["政法"], "20");
}
