#pragma once

#include <QString>

struct KWAccount;

/// Chooses the student database: one file in the Library directory for each account and child.
namespace KWDataBaseUtility {

/// Opens the database of the account's child. An account without a child leaves none open.
void setUpDataBaseWithAccount(const KWAccount& account);
/// Opens the current account's database for another child, and leaves the account's `studentId` as it is.
void changeDataBaseWithStudentId(const QString& studentId);
void closeDataBase();

/// "<userId>_StudentId<studentId>.sqlite", with "Test_" in front in the test environment.
QString studentDataBasePath(const QString& userId, const QString& studentId);
/// "<accountId>.sqlite", likewise: the file that goes when an account is deleted from the login history.
QString accountDataBasePath(const QString& accountId);

} // namespace KWDataBaseUtility
