/*
 * Turns a post into a file on the user's disk. `post` suggests a name and asks for a path; an
 * empty path answers `Cancelled`, while a chosen one starts `save` in the background, whose result
 * goes to the same callback. The contents come from `fileContents`: PNG bytes for a picture, three
 * lines of text for a web page.
 */
#include "me/view/ShareClient.h"

#include "platform/Background.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/ImageCodec.h"
#include "platform/Paths.h"
#include "ui/FileDialogs.h"

#include <QStandardPaths>

namespace ShareClient {
namespace {

QByteArray fileContents(const Post& post)
{
    if (post.kind == Post::Kind::WebPage)
        return format::fill("%@\n%@\n%@\n", post.title, post.content, post.link).toUtf8();

    // A copy takes the embedded texts, so the caller's picture stays as it was.
    QImage picture = post.image;
    picture.setText("Description", post.content);
    if (!post.link.isEmpty())
        picture.setText("Source", post.link);
    return imageCodec::png(picture);
}

ResponseCode save(const Post& post, const QString& path)
{
    const QByteArray contents = fileContents(post);
    // Empty contents count as a failure before anything is written, so a picture that could not be
    // encoded leaves no empty file.
    return !contents.isEmpty() && paths::writeAtomically(path, contents) ? Success : Failure;
}

} // namespace

void post(const Post& post, QWidget* presenter, Callback<int> responded)
{
    const bool isImage = post.kind == Post::Kind::Image;
    const QString folder = QStandardPaths::writableLocation(isImage ? QStandardPaths::PicturesLocation
                                                                    : QStandardPaths::DocumentsLocation);
    const QString suggestion =
        format::fill("%@/Quillmark-%@-%@.%@", folder, post.platform, Clock::current().now().toString("yyyyMMdd-HHmmss"),
                     isImage ? "png" : "txt");
    // Both lambdas hold copies of the post, since they may run after the caller's reference has
    // ended.
    const auto chosen = [=](const QString& path) {
        if (path.isEmpty())
            responded(Cancelled);
        else
            inBackground([=] { return save(post, path); }, responded);
    };
    fileDialogs::askWhereToSave(presenter, isImage ? "保存要分享的图片" : "保存要分享的链接", suggestion, chosen);
}

} // namespace ShareClient
