/*
 * Loads pictures from a local demo service into image views and inline label boxes, and checks
 * what shows before, during and after the load. The fixture's service draws a block of the colour
 * and width asked for, and its grey 7 x 7 placeholder differs from these in size, so an image's
 * size tells which one a view holds. Answers arrive through the event loop, so a test waits for a
 * visible sign of them before it checks.
 */
#include "demo/DemoService.h"
#include "platform/ImageCache.h"
#include "support/HostilePictures.h"
#include "support/Testing.h"
#include "ui/RemoteImageView.h"
#include "ui/RichLabel.h"

namespace {

class RemotePicture : public testing::Test {
protected:
    RemotePicture()
    {
        placeholder.fill(Qt::gray);
        // /blocks/red/90 answers an SVG of 90 x 10 filled with red. The views hold such blocks at
        // twice their size, here 180 x 20.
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
    // The second view wants the same held picture, so its arrival there proves that the late
    // answer was delivered. Without this wait the checks below could pass before it came.
    ASSERT_TRUE(waitUntil([&] { return !waiting.image().isNull(); }));
    EXPECT_EQ(reported, QList{QSize(60, 20)});
    EXPECT_EQ(reused.image().size(), QSize(60, 20));

    // The red block came in through the other view, so this load must succeed before any event is
    // handled; 10 x 10 is held as 20 x 20.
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
    // The flag after the placeholder decides what a failed load leaves: with true the placeholder
    // stays, with false the box empties to the white background. Each box is 30 wide, hence the
    // samples at 15, 45 and 75; the inverted red turns cyan.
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

TEST_F(RemotePicture, EveryContentModeScalesOnlyWhatShowsOfAPictureAndAHostileOneLeavesThePlaceholder)
{
    using Mode = ImageView::ContentMode;
    const QColor red(220, 0, 0), green(0, 200, 0), blue(0, 0, 220), plain(30, 120, 200);
    struct Expected {
        Mode mode;
        QPoint at;
        QColor colour;
    };
    // In a view of 375 x 150 points. A thin picture is red, green across its middle, then blue, along its length; a
    // mode that covers the view shows its middle, centred at its natural size it shows its middle and each side.
    const std::map<QString, QList<Expected>> shown = {
        {"1 x 8000",
         {{Mode::AspectFill, {187, 75}, green},
          {Mode::AspectFill, {10, 5}, green},
          {Mode::FitWidth, {360, 145}, green},
          {Mode::Center, {187, 75}, green},
          {Mode::Center, {187, 2}, red},
          {Mode::Center, {187, 147}, blue},
          {Mode::ScaleToFill, {187, 5}, red},
          {Mode::ScaleToFill, {187, 145}, blue}}},
        {"8000 x 1",
         {{Mode::AspectFill, {187, 75}, green},
          {Mode::AspectFill, {5, 140}, green},
          {Mode::FitWidth, {370, 10}, green},
          {Mode::Center, {187, 74}, green},
          {Mode::Center, {2, 74}, red},
          {Mode::Center, {372, 74}, blue},
          {Mode::ScaleToFill, {5, 75}, red},
          {Mode::ScaleToFill, {370, 75}, blue}}},
        {"a small one",
         {{Mode::AspectFill, {5, 5}, plain},
          {Mode::AspectFit, {187, 75}, plain},
          {Mode::ScaleToFill, {370, 145}, plain},
          {Mode::Center, {187, 75}, plain},
          {Mode::FitWidth, {5, 145}, plain}}},
    };
    const PeakGrowth growth;
    for (const auto& [name, bytes, size] : hostilePictures())
        service.always("/hostile/" + QString(name)).answerBytes(bytes, 200, "image/png");

    // One table serves both radii: a sample such as (5, 5) is about 4.2 points from the centre of
    // the corner's arc at (8, 8), well within the radius of 8.
    for (const qreal cornerRadius : {0.0, 8.0}) {
        for (const Mode mode : {Mode::AspectFit, Mode::AspectFill, Mode::ScaleToFill, Mode::Center, Mode::FitWidth}) {
            for (const auto& [name, bytes, size] : hostilePictures()) {
                SCOPED_TRACE(testing::Message() << name << ", mode " << int(mode) << ", corners " << cornerRadius);
                RemoteImageView view(placeholder, mode);
                view.setCornerRadius(cornerRadius);
                view.setFixedSize(375, 150);
                view.load(service.url("/hostile/" + QString(name)), placeholder);
                // A refused picture changes nothing that could be waited for, so the wait is for
                // the cache to run out of work.
                ASSERT_TRUE(waitUntil([&] { return ImageCache::shared().isIdle(); }));
                drainEvents();
                // An empty size marks a picture that must be refused. For the others the view
                // reports the full natural size, however they are scaled for painting.
                EXPECT_EQ(view.image().size(), size.isEmpty() ? placeholder.size() : size);
                const QImage painted = view.grab().toImage();
                // Checked after the grab, so that the cost of painting counts. A picture of 1 x
                // 8000 enlarged whole to 375 wide would be 3,000,000 high, about 4.5 GB at four
                // bytes a pixel.
                EXPECT_LT(growth.megabytes(), 300);
                for (const Expected& expected : shown.contains(name) ? shown.at(name) : QList<Expected>()) {
                    if (expected.mode == mode) {
                        EXPECT_EQ(painted.pixelColor(expected.at), expected.colour)
                            << expected.at.x() << "," << expected.at.y();
                    }
                }
            }
        }
    }
}

} // namespace
