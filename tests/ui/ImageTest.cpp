#include "support/gui/WindowTest.h"
#include "ui/ImageExt.h"

#include <QDir>

namespace {

class ImageTest : public WindowTest {};

TEST_F(ImageTest, EveryPieceOfArtworkDrawsSomethingAndUnknownNamesAreReported)
{
    const QFileInfoList files = QDir(":/images").entryInfoList({"*.svg"});
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files) {
        const Image image(file.completeBaseName());
        EXPECT_NE(image.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  ImageExt::imageWithColor(Qt::transparent, image.size()))
            << qPrintable(file.fileName());
    }
    EXPECT_TRUE(Image("no_such_picture").isNull());
    EXPECT_THAT(Image::takeUnknownNames(), testing::ElementsAre("no_such_picture"));
}

TEST_F(ImageTest, ContentModesFitFillOrFollowTheWidth)
{
    const QImage wide = ImageExt::imageWithColor(Qt::red, {50, 10});
    ImageView* rounded = imageView(wide, ImageView::ContentMode::AspectFill);
    rounded->setCornerRadius(50);
    ImageView* banner = imageView(wide, ImageView::ContentMode::FitWidth);
    show(column({row({withSize(imageView(wide), 100, 100), withSize(rounded, 100, 100)}), banner}));
    const QImage picture = window.grab().toImage();

    EXPECT_EQ(picture.pixelColor(50, 39), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(50, 40), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(150, 3), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(103, 3), QColor(Qt::white));
    EXPECT_EQ(banner->height(), 75);
}

TEST_F(ImageTest, PicturesAreTintedFramedAndScaled)
{
    const QImage dot = ImageExt::circleImageWithColor({200, 100, 0}, {20, 20});

    const QImage darker = ImageExt::imageWithTintColor(dot, {51, 51, 51}, QPainter::CompositionMode_Multiply);
    EXPECT_EQ(darker.pixelColor(20, 20), QColor(40, 20, 0));
    EXPECT_EQ(darker.pixelColor(0, 0).alpha(), 0);

    const QImage framed = ImageExt::imageWithAroundColor(dot, Qt::white, {40, 10});
    EXPECT_EQ(framed.pixelColor(40, 10), QColor(200, 100, 0));
    EXPECT_EQ(framed.pixelColor(27, 10), QColor(Qt::white));

    EXPECT_EQ(ImageExt::scaleImage(dot, 4).size(), QSize(5, 5));
}

} // namespace
