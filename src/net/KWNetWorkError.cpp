/*
 * Chooses the text that a failed request shows, from the flags, the code and the message that the
 * error carries. The flags are looked at first, then a missing code, and only then the code's
 * range.
 */
#include "net/KWNetWorkError.h"

#include "app/AuthorizationCenter.h"
#include "app/db/FMDatabaseManager.h"

#include <QHash>

namespace {

constexpr auto serverTrouble = "服务器吓cry了！呆会儿试试吧";
constexpr auto insecureAddress = "服务器地址不安全，请改用 https 地址";
/// Above this the service sends the text to show itself.
constexpr int lastTableCode = 9999;

// A code without an entry, such as 12, gets the general text.
QString hintMessage(qint64 code)
{
    static const QHash<qint64, QString> table{
        {KWReplyCode::noData, "暂时还没有数据"},
        {KWReplyCode::noPhoneBound, "请先绑定手机号"},
        {KWReplyCode::noChildBound, "请先绑定孩子"},
        {KWReplyCode::sessionExpired, "登录已过期，请重新登录"},
        {KWReplyCode::sessionInvalid, "登录已失效，请重新登录"},
        {KWReplyCode::unknownAccount, "账号不存在，请检查后重新输入"},
        {KWReplyCode::wrongPassword, "密码错误，请重新输入"},
        {9908, "手机号已被注册"},
        {9910, "手机号已被注册"},
    };
    return table.value(code, serverTrouble);
}

} // namespace

KWNetWorkError KWNetWorkError::notStored(const QString& msg)
{
    // Whether the disk refused is asked when the error is made, so a later change does not alter
    // it.
    return {.msg = msg, .isSilent = FMDatabaseManager::isRefusedByDisk()};
}

KWNetWorkError KWNetWorkError::unreadable()
{
    return {.msg = "unreadable reply"};
}

QString KWNetWorkError::localizedDescription() const
{
    if (isSilent || isDropped)
        return {};
    if (refusedInClear)
        return insecureAddress;
    // Without a code nothing is known of the service's answer, so the network's state decides the
    // text, and `msg` is not shown.
    if (!errorCode)
        return AuthorizationCenter::defaultCenter().hasNetwork() ? serverTrouble : "请检查网络";
    // The limit itself belongs to the table: 9999 is looked up there, while 10000 shows `msg`.
    if (*errorCode <= lastTableCode)
        return hintMessage(*errorCode);
    return msg.isEmpty() ? serverTrouble : msg;
}
