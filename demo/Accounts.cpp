/*
 * Keeps the accounts in a deque that only grows at its end, so references and pointers to them
 * stay valid.
 */
#include "demo/Accounts.h"

#include <algorithm>

namespace demo {

Account& Accounts::add(Account account)
{
    // With two accounts held, the next gets 600102.
    if (account.userId.isEmpty())
        account.userId = QString::number(600100 + accounts.size());
    return accounts.emplace_back(std::move(account));
}

Account* Accounts::find(const QString& login)
{
    // An account without an e-mail address would otherwise match.
    if (login.isEmpty())
        return nullptr;
    for (Account& account : accounts) {
        if (login == account.phoneNumber || login == account.loginName || login == account.email)
            return &account;
    }
    return nullptr;
}

Account& Accounts::operator[](const Login& login)
{
    return *std::ranges::find(accounts, QString(login.userId), &Account::userId);
}

} // namespace demo
