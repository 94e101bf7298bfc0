/*
 * Keeps a list of pictures and rebuilds the whole grid of tiles from it after each change. A tap
 * on the add tile opens the picker, the chosen files are read and decoded through `inBackground`,
 * and the result comes back to `addPhotos`, which extends the list and calls `showTiles`.
 */
#include "ui/PhotoGridView.h"

#include "platform/Background.h"
#include "platform/ImageCodec.h"
#include "platform/Lifetime.h"
#include "platform/Paths.h"
#include "ui/Button.h"
#include "ui/FileDialogs.h"
#include "ui/KWToast.h"

namespace {

constexpr int columnCount = 4;
constexpr int tileSpace = 9;
// The three gaps between four tiles take 27 points; the division rounds down, so a row never
// exceeds the room between the margins.
constexpr int tileSize = (theme::screenWidth - 2 * theme::margin - (columnCount - 1) * tileSpace) / columnCount;

QList<QImage> readPhotos(const QStringList& files)
{
    QList<QImage> photos;
    // A file that cannot be decoded stays in the list as a null image, which `addPhotos` reports
    // to the user.
    for (const QString& file : files)
        photos.append(imageCodec::decode(paths::read(file)));
    return photos;
}

} // namespace

PhotoGridView::PhotoGridView()
    : KWGroupStackView(columnCount, tileSpace, tileSpace)
{
    showTiles();
}

void PhotoGridView::setMaxPhotosNumber(int number)
{
    maxPhotosNumber = number;
    showTiles();
}

void PhotoGridView::pickPhotos()
{
    if (!targetVc)
        return;
    const auto picked = [this](const QStringList& files) {
        inBackground([files] { return readPhotos(files); },
                     whileAlive(this, [this](const QList<QImage>& photos) { addPhotos(photos); }));
    };
    // With 7 of 9 photos present the picker is told 2. `addPhotos` checks the limit again for each
    // picture, as it appends them one by one.
    fileDialogs::pickPhotos(targetVc, maxPhotosNumber - int(m_photos.size()), whileAlive(this, picked));
}

void PhotoGridView::addPhotos(const QList<QImage>& picked)
{
    for (const QImage& photo : picked) {
        if (photo.isNull())
            KWToast::showError("无法读取这张图片");
        else if (m_photos.size() < maxPhotosNumber)
            m_photos.append(photo);
    }
    showTiles();
}

QWidget* PhotoGridView::photoTile(qsizetype index)
{
    ImageView* tile = imageView(m_photos[index], ImageView::ContentMode::AspectFill);
    Button* removeButton = imageButton("publish_icon_remove");
    KW_NAME_VIEWS(removeButton);
    tile->setFixedSize(tileSize, tileSize);
    tile->setCornerRadius(3);
    pin(tile, withSize(removeButton, 26, 26), {.top = 0, .right = 0});
    // The captured index holds only until the list changes, so the removal must be followed by
    // `showTiles`, which makes tiles with fresh indices.
    onTap(removeButton, [this, index] {
        m_photos.removeAt(index);
        showTiles();
    });
    return tile;
}

void PhotoGridView::showTiles()
{
    QWidgetList tiles;
    for (qsizetype index = 0; index < m_photos.size(); ++index)
        tiles.append(photoTile(index));
    if (m_photos.size() < maxPhotosNumber) {
        Button* addButton = imageButton("publish_icon_add");
        KW_NAME_VIEWS(addButton);
        addButton->setFixedSize(tileSize, tileSize);
        onTap(addButton, [this] { pickPhotos(); });
        tiles.append(addButton);
    }
    setContainViews(tiles);
}
