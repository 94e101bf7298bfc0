/*
 * Runs a share on a screen from the sheet to the result message. A begin method stores the picture
 * and link and shows the sheet; a tap then posts them through ShareClient, for QQZone only after
 * the picture has been uploaded. `shareAlertView` marks the share in progress: hide() sets it to
 * null, and a late upload is matched against it. A result other than a cancel closes the sheet.
 */
#include "me/view/KWViewControllerShareUtil.h"

#include "net/KWImageService.h"
#include "platform/Background.h"
#include "platform/ImageCodec.h"
#include "platform/Lifetime.h"
#include "ui/Animation.h"
#include "ui/KWToast.h"
#include "ui/KWViewController.h"

using enum KWShareAlertView::Tag;
using Kind = ShareClient::Post::Kind;

// The helper is a child of the screen, which finds it again on the next call and deletes it with
// itself. Searching direct children only keeps a helper that belongs to a nested screen from being
// taken for this one's.
KWViewControllerShareUtil* KWViewControllerShareUtil::of(KWViewController* screen)
{
    auto* existing = screen->findChild<KWViewControllerShareUtil*>({}, Qt::FindDirectChildrenOnly);
    return existing ? existing : new KWViewControllerShareUtil(screen);
}

KWViewControllerShareUtil::KWViewControllerShareUtil(KWViewController* screen)
    : QObject(screen)
    , delegate(screen)
{
}

void KWViewControllerShareUtil::beginShareWithImage(const QImage& image)
{
    if (!image.isNull())
        begin(new KWShareAlertView, image, {});
}

// The sheet leaves out QQZone, so the upload path, which ends in an image post, is reached only
// from beginShareWithImage().
void KWViewControllerShareUtil::beginShareWithWebUrl(const QString& url, const QImage& thumbnail)
{
    if (!thumbnail.isNull())
        begin(new KWShareAlertView({QQFriends, WeChatFriends, WeChatMoment}), thumbnail, url);
}

void KWViewControllerShareUtil::begin(KWShareAlertView* sheet, const QImage& image, const QString& url)
{
    // This must come before the assignments: it takes away an earlier sheet and also clears
    // `shareImage`, which would otherwise wipe the new picture.
    hide();
    shareAlertView = sheet;
    shareImage = image;
    webUrlString = url;
    // The address belongs to the previous picture; kept, it would make QQZone skip the upload and
    // post the old one.
    imageUrlStr.clear();

    connect(sheet, &KWShareAlertView::cancelled, this, &KWViewControllerShareUtil::hide);
    connect(sheet, &KWShareAlertView::targetTapped, this, &KWViewControllerShareUtil::shareOfButtonTag);
    cover(delegate, sheet);
    fadeIn(sheet);
}

void KWViewControllerShareUtil::hide()
{
    // The member is cleared at once, though the sheet is still fading. A second call then returns
    // early, and an upload that ends during the fade no longer matches.
    KWShareAlertView* sheet = std::exchange(shareAlertView, nullptr);
    if (!sheet)
        return;
    // A long report's picture takes tens of megabytes.
    shareImage = {};
    // The fading sheet can still be tapped, and its signals must not act on the next share.
    sheet->disconnect(this);
    fadeOut(sheet, [sheet] { removeView(sheet); });
}

void KWViewControllerShareUtil::shareOfButtonTag(KWShareAlertView::Tag tag)
{
    const QString platform = KWShareAlertView::snsNameofButtonTag(tag);
    // QQZone needs the picture's address. Once an upload has given one, another tap on the same
    // sheet goes straight to the post.
    if (tag == QQZone && imageUrlStr.isEmpty())
        uploadImage();
    else if (webUrlString.isEmpty())
        shareOfSNSTypes(platform);
    else
        shareWebUrlOfSNSTypes(platform, webUrlString);
}

void KWViewControllerShareUtil::uploadImage()
{
    KWToast::showMessage("正在分享", shareAlertView);
    // Esc can close the sheet meanwhile; the address must then not reach the next share.
    const auto finished = whileAlive(shareAlertView, [this, sheet = shareAlertView](const QString& address) {
        if (sheet == shareAlertView)
            uploadFinished(address);
    });
    // A failure is passed on as an empty address, so both outcomes go through the same check of
    // the sheet.
    const auto failed = [finished] { finished(QString()); };
    // The task holds its own copy of the image, so hide() can clear `shareImage` while the JPEG is
    // being encoded.
    inBackground([picture = shareImage] { return imageCodec::jpeg(picture, 0.9); },
                 [=](const QByteArray& jpeg) {
                     jpeg.isEmpty() ? failed() : KWImageService::postShareImageWithImageData(jpeg, finished, failed);
                 });
}

void KWViewControllerShareUtil::uploadFinished(const QString& address)
{
    imageUrlStr = address;
    KWToast::hideHUDForView(shareAlertView);
    // With the address still empty, the next tap on QQZone uploads again; the sheet stays open for
    // that.
    if (address.isEmpty())
        KWToast::showInfo("分享失败");
    else
        shareOfSNSTypes(KWShareAlertView::snsNameofButtonTag(QQZone));
}

void KWViewControllerShareUtil::shareOfSNSTypes(const QString& platform)
{
    // The link is empty unless this picture has been uploaded for QQZone.
    post({.kind = Kind::Image, .platform = platform, .content = shareText, .image = shareImage, .link = imageUrlStr});
}

void KWViewControllerShareUtil::shareWebUrlOfSNSTypes(const QString& platform, const QString& url)
{
    post({.kind = Kind::WebPage,
          .platform = platform,
          .content = shareText,
          .image = shareImage,
          .title = titleText,
          .link = url});
}

void KWViewControllerShareUtil::post(const ShareClient::Post& post)
{
    ShareClient::post(post, delegate, whileAlive(this, [this](int responseCode) { showResult(responseCode); }));
}

// A cancel in the share client leaves the sheet open for another target. Success and failure show
// their message on the screen and not on the sheet, which closes right after.
void KWViewControllerShareUtil::showResult(int responseCode)
{
    if (responseCode == ShareClient::Cancelled)
        return;
    if (responseCode == ShareClient::Success)
        KWToast::showInfo("分享成功", delegate);
    else
        KWToast::showError("分享失败", delegate);
    hide();
}
