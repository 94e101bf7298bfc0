#pragma once

#include "platform/Callback.h"

#include <QImage>

class QWidget;

/// Stands where a phone has its client for QQ, WeChat and Weibo. A desktop has none, so a post offers to save the
/// picture, or the link, for the parent to pass on.
namespace ShareClient {

enum ResponseCode { Success = 200, Failure = 500, Cancelled = 5052 };

struct Post {
    enum class Kind { Image, WebPage };

    Kind kind;
    /// "qq", "qzone", "wxsession", "wxtimeline" or "sina".
    QString platform;
    QString content;
    /// For a web page, its thumbnail.
    QImage image;
    QString title{};
    /// The web page, or where the picture can be downloaded.
    QString link{};
};

void post(const Post& post, QWidget* presenter, Callback<int> responded);

} // namespace ShareClient
