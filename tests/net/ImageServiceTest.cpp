/*
 * Posts a picture through three upload calls and downloads it again from each reported address,
 * then makes one upload fail. The fixture's service answers both directions, and an Outcome
 * records what the callbacks deliver.
 */
#include "net/KWImageService.h"
#include "support/ServiceTest.h"

#include <QNetworkReply>

namespace {

using ImageService = ServiceTest;

TEST_F(ImageService, AnUploadedPictureIsFoundAtTheAddressReported)
{
    const std::pair<decltype(&KWImageService::postShareImageWithImageData), const char*> cases[] = {
        {KWImageService::postShareImageWithImageData, "/nameservice/downloadImage?attachmentId="},
        {KWImageService::postPraciteceImageWithImageData, "/nameservice/downloadImage?attachmentId="},
        {KWImageService::postAvatarImageWithImageData, "/avatars/"}};
    QNetworkAccessManager browser;
    for (const auto& [post, path] : cases) {
        const Outcome<QString> outcome;
        post("picture", outcome.success(), {});
        ASSERT_TRUE(outcome.succeeds());
        // Only the part before the last 36 characters is compared; the download below uses the
        // full address.
        EXPECT_EQ(outcome.value().chopped(36), service.url(path));

        QNetworkReply* reply = browser.get(QNetworkRequest(outcome.value()));
        ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }));
        EXPECT_EQ(reply->readAll(), "picture");
    }

    const Outcome<QString> failure;
    service.once("PUT /:key").answerBytes("", 500);
    // The Outcome's success callback is passed in the failure position, so succeeds() here means
    // that the failure callback ran.
    KWImageService::postAvatarImageWithImageData("picture", {}, failure.success());
    ASSERT_TRUE(failure.succeeds());
    EXPECT_EQ(failure.value(), "fail to upload normal image");
}

} // namespace
