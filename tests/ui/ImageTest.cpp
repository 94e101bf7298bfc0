#include "platform/ImageCodec.h"
#include "platform/Paths.h"
#include "support/gui/WindowTest.h"
#include "ui/ImageExt.h"

#include <QDir>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <cstring>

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
    const QString folder = paths::caches() + "/artwork/" + qVersion();
    const auto stored = [&] { return QDir(folder).entryInfoList(QDir::Files | QDir::Hidden); };

    EXPECT_EQ(drawn(2), expected.toImage());
    ASSERT_EQ(stored().size(), 1);
    const QString path = stored().front().filePath();
    const QByteArray pixels = paths::read(path);
    constexpr qsizetype header = 20;
    ASSERT_EQ(pixels.size(), header + 108 * 108 * 4);

    // What is read back is what was drawn, or else it is drawn again: a file written in part, one of another kind,
    // an empty one, and one of the right length whose pixels were changed, here made red.
    QByteArray red = pixels.left(header);
    for (int pixel = 0; pixel < 108 * 108; ++pixel)
        red.append(QByteArray::fromHex("0000ffff"));
    QByteArray flipped = pixels;
    flipped[header + 4 * (54 * 108 + 54)] = char(~flipped[header + 4 * (54 * 108 + 54)]);
    for (const QByteArray& damaged :
         {pixels.left(pixels.size() - 1), QByteArray("1QMQ") + pixels.mid(4), QByteArray(), red, flipped}) {
        ASSERT_TRUE(paths::writeAtomically(path, damaged));
        EXPECT_EQ(drawn(2), expected.toImage());
        EXPECT_EQ(paths::read(path), pixels);
    }
    // A whole file is read, not drawn again: the pixels of other artwork kept in its place come back.
    const Image icon("app_icon");
    QPixmapCache::clear();
    const QImage other = icon.pixmap({54, 54}, 2).toImage();
    ASSERT_NE(other, expected.toImage());
    const QFileInfoList both = stored();
    ASSERT_EQ(both.size(), 2);
    const QString otherPath = both[0].filePath() == path ? both[1].filePath() : both[0].filePath();
    ASSERT_TRUE(paths::writeAtomically(path, paths::read(otherPath)));
    EXPECT_EQ(drawn(2), other);
    ASSERT_TRUE(QFile::remove(otherPath));
    ASSERT_TRUE(paths::writeAtomically(path, pixels));
    EXPECT_EQ(stored().size(), 1) << "a file written in the place of another leaves nothing beside it";

    // Another scale is other pixels, kept apart.
    EXPECT_EQ(drawn(1).size(), QSize(54, 54));
    EXPECT_EQ(stored().size(), 2);
}

TEST_F(ImageTest, AnImageHoldsItsPictureOnce)
{
    // A picture with transparency decodes as ARGB32, which a pixmap holds converted; others it shares.
    const QImage drawing = ImageExt::circleImageWithColor({200, 100, 0}, {40, 30});
    // Something that makes an Image of another bitmap and scales it, after which bitmaps that nobody holds are let go.
    const auto goOn = [] { Image(ImageExt::circleImageWithColor(Qt::red, {6, 6})).pixmap({3, 3}, 1); };
    for (const QImage::Format format :
         {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        const QImage pixels = drawing.convertToFormat(format);
        // The given bitmap's pixels, which tell when they are let go.
        QByteArray buffer(pixels.sizeInBytes(), Qt::Uninitialized);
        std::memcpy(buffer.data(), pixels.constBits(), buffer.size());
        bool isLetGo = false;
        QImage given(
            reinterpret_cast<uchar*>(buffer.data()), pixels.width(), pixels.height(), pixels.bytesPerLine(), format,
            [](void* flag) { *static_cast<bool*>(flag) = true; }, &isLetGo);
        {
            const Image image(given);
            const qint64 scaled = image.pixmap({20, 15}, 2).cacheKey();
            given = QImage();
            goOn();
            EXPECT_EQ(isLetGo, format == QImage::Format_ARGB32) << "held only where the pixmap shares it: " << format;
            EXPECT_EQ(image.toImage().convertToFormat(format), pixels) << format;
            EXPECT_EQ(image.pixmap({20, 15}, 2).cacheKey(), scaled) << format;
        }
        goOn();
        EXPECT_TRUE(isLetGo) << format;
    }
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
