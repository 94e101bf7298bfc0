#pragma once

#include "VODFireWorks/VODCookieProperties.h"
#include "app/db/KWRecord.h"

#include <QStringList>

/// The signed-in parent with the current child. `AuthorizationCenter` archives it.
struct KWAccount : KWRecord<KWAccount> {
    enum RoleType { StudentRole = 1, ParentRole = 2 };

    /// The one truth about the current child. Change it only through `setStudentId`.
    QString studentId;
    QString uid;
    QString userId;
    /// As typed.
    QString password;
    QString lastLoginTimestamp;
    bool isAllowRank = false;
    bool isAllowSetAccountName = false;
    int roleType = 0;

    /// Empty while no child is bound.
    QString bindingStudentName;
    QString bindingStudentRollNo;
    QStringList bindingStudentTestTicket;
    QStringList bindingStudentNumber;

    QString accountName;
    QString bindingPhoneNumber;
    QString bindingEmail;
    QString avatar;
    QString nickname;
    QString gender;

    QString schoolId;
    QString schoolName;
    QString schoolRegionCode;
    QString learnningStage;
    QString examYear;
    QString scienceType;
    QStringList examSubject;
    QString regionCode;
    QString regionName;

    VODCookieProperties cookieProperty;
    QStringList weakKnowledgePointSubjects;

    KW_FIELDS(studentId, uid, userId, password, lastLoginTimestamp, isAllowRank, isAllowSetAccountName, roleType,
              bindingStudentName, bindingStudentRollNo, bindingStudentTestTicket, bindingStudentNumber, accountName,
              bindingPhoneNumber, bindingEmail, avatar, nickname, gender, schoolId, schoolName, schoolRegionCode,
              learnningStage, examYear, scienceType, examSubject, regionCode, regionName, cookieProperty,
              weakKnowledgePointSubjects)

    /// Whether `weakKnowledgePointSubjects` arrived for this child, and since this sign-in. Not archived.
    bool areWeakSubjectsCurrent = false;

    /// Opens that child's database, whose name also holds `userId`. When this is the current account and the child
    /// is another one, the requests still under way for the former child are dropped.
    void setStudentId(const QString& id);
    /// Takes the "showRank" of a session reply: 1 allows, 2 forbids, anything else changes nothing.
    void applyShowRank(const Json& showRank);
};
