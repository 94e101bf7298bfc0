#include "me/model/AvatarUpload.h"
#include "me/view/KWProfileViewController.h"
#include "platform/Paths.h"
#include "support/gui/AppTest.h"
#include "support/gui/Desktop.h"
#include "ui/RemoteImageView.h"

#include <QImageWriter>

using namespace testing;

namespace {

constexpr auto upload = "PUT /:key";
constexpr auto update = "PATCH /v1/user-center/public-info";

class Profile : public AppTest {
protected:
    void SetUp() override
    {
        // A landscape sensor picture that is to be shown upright.
        QImage sensor(60, 40, QImage::Format_RGB32);
        sensor.fill(Qt::blue);
        QImageWriter writer(photo);
        // The pixels stay 60 x 40 and only the orientation is noted in the file. A reader that
        // applies it gets 40 x 60, the size expected of the avatar below.
        writer.setTransformation(QImageIOHandler::TransformationRotate90);
        ASSERT_TRUE(writer.write(sensor));

        launchSignedIn();
        selectTab(Routes::Tab::Me);
        gui::click("avatarButton");
        top<KWProfileViewController>();
    }

    static void pick(const QString& path)
    {
        gui::clickText("我的头像");
        Desktop::chooseFile(path);
    }

    Desktop desktop;
    // Declared after the desktop, because its initial value asks the desktop for a path and
    // members are built in the order of their declaration.
    const QString photo = desktop.path("photo.jpg");
};

TEST_F(Profile, APickedPhotoBecomesTheAvatarUpright)
{
    pick(photo);
    ASSERT_TRUE(waitUntil([] { return !gui::isLoading(); }));
    settle();
    const QString address = service.lastRequest(update)["avatar"];
    EXPECT_TRUE(address.startsWith(service.url("/avatars/")));
    // Only the beginning is compared, as the view may add to the address it was given.
    EXPECT_TRUE(gui::find<RemoteImageView>("avatarImageView")->address().startsWith(address));
    goBack();
    EXPECT_EQ(gui::find<RemoteImageView>("avatarButton")->image().size(), QSize(40, 60));
}

TEST_F(Profile, NothingIsSentWithoutAPicture)
{
    const LogRecorder log;
    gui::clickText("我的头像");
    Desktop::cancelDialog();
    EXPECT_THAT(log.events(), ElementsAre("click_mine_avatar Type=photo_album", "click_mine_avatar Type=photo_cancle"));

    // The name still ends in jpg, so only reading the content can show that it is no picture.
    paths::writeAtomically(photo, "no picture");
    pick(photo);
    gui::waitForText("无法读取这张图片");
    EXPECT_FALSE(gui::isLoading());
    EXPECT_THAT(service.requests(upload), IsEmpty());
}

TEST_F(Profile, EachFailureSaysWhyAndKeepsTheAvatar)
{
    const QString before = account().avatar;
    const auto expectFailure = [&](const QString& text) {
        pick(photo);
        gui::waitForText(text);
        EXPECT_FALSE(gui::isLoading());
        EXPECT_EQ(account().avatar, before);
    };
    service.once(update).failWith(demo::code::refused, "头像不合规");
    expectFailure("头像不合规");
    // The order counts: the refusal of the update is used up by one request, but the failing
    // upload and then the missing network last to the end of the test.
    service.always(upload).answerBytes("", 500);
    expectFailure("服务器吓cry了！呆会儿试试吧");
    center().networkState = NetworkState::NotReachable;
    expectFailure("请检查网络");
}

TEST_F(Profile, ThePhotoNeverReachesTheNextAccount)
{
    service.once(upload).hang();
    pick(photo);
    waitUntilHeld(upload);
    KWAccount next = account();
    next.userId = demo::sample::otherParent.userId;
    // The account changes while the upload is held. When it is released, the update must not
    // follow, as it would give the first user's photo to the second.
    center().setAccount(next);
    service.release();
    ASSERT_TRUE(waitUntil([] { return !gui::isLoading(); }));
    settle();
    EXPECT_THAT(service.requests(update), IsEmpty());
}

TEST(AvatarQuality, FallsWithTheSizeAboveTheLimit)
{
    // The values fit 0.3 MiB divided by the size, with 1 at most. 300 KiB is just below that
    // limit; 1,258,291 bytes are about 1.2 MiB, so 0.3 / 1.2 = 0.25; and 3 MiB give 0.3 / 3 = 0.1.
    EXPECT_EQ(AvatarUpload::qualityFor(300 * 1024), 1);
    EXPECT_NEAR(AvatarUpload::qualityFor(1'258'291), 0.25, 1e-6);
    EXPECT_NEAR(AvatarUpload::qualityFor(3 * 1024 * 1024), 0.1, 1e-6);
}

} // namespace
