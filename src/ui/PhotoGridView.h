#pragma once

#include "View/Base/KWGroupStackView.h"

#include <QImage>

/// The pictures that a parent has picked, each with a button that removes it, and a tile that adds more while there
/// is room.
class PhotoGridView : public KWGroupStackView {
    Q_OBJECT

public:
    PhotoGridView();

    const QList<QImage>& photos() const { return m_photos; }
    /// 9 by default.
    void setMaxPhotosNumber(int number);
    /// The screen that presents the photo picker; without one the tile does nothing.
    void setTargetVc(QWidget* screen) { targetVc = screen; }

private:
    void pickPhotos();
    void addPhotos(const QList<QImage>& picked);
    QWidget* photoTile(qsizetype index);
    void showTiles();

    QList<QImage> m_photos;
    int maxPhotosNumber = 9;
    QPointer<QWidget> targetVc;
};
