#pragma once

/// The names under which the application's parts tell each other of changes, through `NotificationCenter`.
namespace KWNotification {

inline constexpr auto showLoginPage = "显示登录页面";
inline constexpr auto hideLoginPage = "隐藏登录页面";
/// The silent sign-in at start-up succeeded.
inline constexpr auto autoLoginFinished = "自动登录，登录接口完成";
/// A sign-in on the login screen succeeded.
inline constexpr auto loginFinished = "退出了账号，又登录了账号，登录接口完成";
inline constexpr auto registrationFinished = "完成了注册流程";
/// A child was bound to an account whose registration had stopped short of that.
inline constexpr auto studentBoundAfterSkipping = "注册时用非法手段跳过绑定学生后，再正常绑定学生";
inline constexpr auto phoneBound = "刚绑定完手机";
/// A binding that a score screen led to is complete.
inline constexpr auto scoreBindingFinished = "考分模块进入绑定，通知拉取数据";
/// Posted when the new child's database is open.
inline constexpr auto childSwitched = "刚刚切换了孩子";
inline constexpr auto willEnterForeground = "刚从后台返回前台";
/// The exam list has stored fresh scores.
inline constexpr auto scoresRefreshed = "成绩查询页面拿到了网络数据，首页成绩图标更新一下本地数据";
/// Its user information holds "banner", the picture's address, and "eventUrl", the link.
inline constexpr auto bannerConfigured = "从服务器端获得下发的首页产品广告页的地址";
inline constexpr auto refreshBadges = "刷新tabbar和通知中心的badge";
/// The disk has refused to keep the child's database or the account store: it is read-only or full.
inline constexpr auto storageUnavailable = "存储空间不可用";
/// The service refused the stored login of a silent sign-in, for its account or its password. Its user information
/// holds the reply's "code" and "msg".
inline constexpr auto storedLoginRefused = "保存的登录被拒绝";

} // namespace KWNotification
