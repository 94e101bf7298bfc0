#pragma once

#include "demo/school/Pupil.h"

#include <QJsonObject>
#include <QList>

#include <deque>

namespace demo {

struct Login {
    const char* name;
    const char* password;
    const char* userId;
};

struct Account {
    enum Role { Student = 1, Parent = 2 };

    QString userId;
    Role role = Parent;
    QString loginName;
    QString phoneNumber;
    QString email;
    /// The MD5 under which a password travels.
    QString passwordDigest;
    QString nickname;
    /// 1 a man, 2 a woman, 0 not given.
    int gender = 0;
    /// An address, or a path on this service.
    QString avatar;
    /// A new session starts on the first.
    QList<const Pupil*> children;
    /// Members that were edited; they replace those of the account information.
    QJsonObject editedInformation;
};

/// Everyone who can sign in. An account stays where it is for the life of the service.
class Accounts {
public:
    /// Gives the account a user id unless it has one.
    Account& add(Account account);
    /// By phone number, user name or e-mail address.
    Account* find(const QString& login);
    Account& operator[](const Login& login);

private:
    std::deque<Account> accounts;
};

} // namespace demo
