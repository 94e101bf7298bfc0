#include "demo/DemoService.h"
#include "support/Testing.h"
#include "ui/RemoteImageView.h"
#include "ui/RichLabel.h"

namespace {

class RemotePicture : public testing::Test {
protected:
    RemotePicture()
    {
        placeholder.fill(Qt::gray);
        service.forAnyone("GET /blocks/:color/:width", [](demo::Call& call) {
            return demo::picture(QString(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="10">)"
                                         R"(<rect width="%1" height="10" fill="%2"/></svg>)")
                                     .arg(call["width"], call["color"]));
        });
    }

    demo::DemoService service;
    QPixmap placeholder{7, 7};
};

TEST_F(RemotePicture, ALatePictureNeverLandsOnAViewThatHasMovedOn)
{
    const QString slow = service.url("/blocks/red/10");
    RemoteImageView reused;
    RemoteImageView waiting;
    QList<QSize> reported;
    const auto report = [&](QSize size) { reported << size; };
    service.once("/blocks/red/10").hang();
    reused.load(slow, placeholder, report);
    waiting.load(slow);
    ASSERT_TRUE(waitUntil([&] { return service.heldCount() == 1; }));
    EXPECT_EQ(reused.image().size(), placeholder.size());

    reused.load(service.url("/blocks/blue/30"), placeholder, report);
    ASSERT_TRUE(waitUntil([&] { return !reported.isEmpty(); }));
    service.release();
    ASSERT_TRUE(waitUntil([&] { return !waiting.image().isNull(); }));
    EXPECT_EQ(reported, QList{QSize(60, 20)});
    EXPECT_EQ(reused.image().size(), QSize(60, 20));

    reused.load(slow, placeholder);
    EXPECT_EQ(reused.image().size(), QSize(20, 20)) << "a picture in memory shows at once";
}

TEST_F(RemotePicture, InlinePicturesFillTheirBoxesWithoutMovingTheText)
{
    const QString missing = service.url("/missing.png");
    const auto invert = [](QImage picture) {
        picture.invertPixels();
        return picture;
    };
    RichLabel label({}, RichText()
                            .remotePicture({service.url("/blocks/red/90"), {30, 30}, placeholder, true, invert})
                            .remotePicture({missing, {30, 30}, placeholder, true})
                            .remotePicture({missing, {30, 30}, placeholder, false}));
    label.setBackgroundColor(Qt::white);
    label.resize(label.sizeHint());
    const auto boxColors = [&] {
        const QImage picture = label.grab().toImage();
        return QList{picture.pixelColor(15, 15), picture.pixelColor(45, 15), picture.pixelColor(75, 15)};
    };
    EXPECT_EQ(boxColors(), QList<QColor>(3, Qt::gray));

    EXPECT_TRUE(waitUntil([&] { return boxColors() == QList<QColor>{Qt::cyan, Qt::gray, Qt::white}; }));
    EXPECT_EQ(label.sizeHint(), QSize(90, 30));
    EXPECT_EQ(label.heightForWidth(90), 30);
}

} // namespace
