#include "platform/ImageCodec.h"
#include "platform/Paths.h"
#include "support/gui/WindowTest.h"
#include "ui/ImageExt.h"

#include <QDir>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {

class ImageTest : public WindowTest {};

TEST_F(ImageTest, EveryPieceOfArtworkDrawsSomethingAndUnknownNamesAreReported)
{
    const QFileInfoList files = QDir(":/images").entryInfoList({"*.svg"});
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files) {
        const Image image(file.completeBaseName());
        EXPECT_EQ(image.size(), QSvgRenderer(file.filePath()).defaultSize()) << qPrintable(file.fileName());
        EXPECT_NE(image.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  ImageExt::imageWithColor(Qt::transparent, image.size()))
            << qPrintable(file.fileName());
    }
    EXPECT_TRUE(Image("no_such_picture").isNull());
    EXPECT_THAT(Image::takeUnknownNames(), testing::ElementsAre("no_such_picture"));
}

TEST_F(ImageTest, ArtworkOnceDrawnLoadsFromItsPixelsAndIsDrawnAgainWhenTheyAreDamaged)
{
    // The grade badge holds text, which is what makes drawing artwork slow.
    QPixmap expected(108, 108);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    QSvgRenderer(QString(":/images/you_big_icon.svg")).render(&painter);
    painter.end();
    const Image badge("you_big_icon");
    const auto drawn = [&badge](qreal scale) {
        QPixmapCache::clear();
        return badge.pixmap({54, 54}, scale).toImage();
    };
    const auto stored = [] { return QDir(paths::caches() + "/artwork").entryInfoList(QDir::Files); };

    EXPECT_EQ(drawn(2), expected.toImage());
    ASSERT_EQ(stored().size(), 1);
    const QString path = stored().front().filePath();
    const QByteArray pixels = paths::read(path);
    ASSERT_EQ(pixels.size(), 12 + 108 * 108 * 4);

    // What is stored is what is shown: pixels made red in the file come back red.
    QByteArray red = pixels.left(12);
    for (int pixel = 0; pixel < 108 * 108; ++pixel)
        red.append(QByteArray::fromHex("0000ffff"));
    ASSERT_TRUE(paths::writeAtomically(path, red));
    EXPECT_EQ(drawn(2).pixelColor(0, 0), QColor(Qt::red));

    for (const QByteArray& damaged :
         {pixels.left(pixels.size() - 1), QByteArray("1QMQ") + pixels.mid(4), QByteArray()}) {
        ASSERT_TRUE(paths::writeAtomically(path, damaged));
        EXPECT_EQ(drawn(2), expected.toImage());
        EXPECT_EQ(paths::read(path), pixels);
    }

    // Another scale is other pixels, kept apart.
    EXPECT_EQ(drawn(1).size(), QSize(54, 54));
    EXPECT_EQ(stored().size(), 2);
}

TEST_F(ImageTest, AHeldBitmapIsShrunkOnceAndTheShrunkCopyOfOneNobodyHoldsIsNotKept)
{
    const QImage drawing = ImageExt::circleImageWithColor({200, 100, 0}, {40, 30});
    // A downloaded picture is decoded from its file and held in memory, and every row that shows it makes an Image.
    for (const QByteArray& file : {imageCodec::png(drawing), imageCodec::jpeg(drawing, 0.9)}) {
        const QImage picture = imageCodec::decodeDownloaded(file);
        const qint64 shrunk = Image(picture).pixmap({20, 15}, 2).cacheKey();

        // A bullet is drawn afresh for every row.
        QImage bulletCopy;
        {
            const Image bullet = ImageExt::circleImageWithColor(Qt::red, {6, 6});
            bulletCopy = bullet.pixmap({3, 3}, 1).toImage();
        }
        EXPECT_FALSE(bulletCopy.isDetached());
        Image(ImageExt::circleImageWithColor(Qt::red, {6, 6})).pixmap({3, 3}, 1);
        EXPECT_TRUE(bulletCopy.isDetached()) << "nobody can ask for it again";

        EXPECT_EQ(Image(picture).pixmap({20, 15}, 2).cacheKey(), shrunk) << file.left(4).toHex().data();
        EXPECT_NE(Image(picture).pixmap({20, 15}, 1).cacheKey(), shrunk);
    }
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
