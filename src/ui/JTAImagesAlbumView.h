#pragma once

#include "ui/Label.h"
#include "ui/ModalView.h"
#include "ui/Pager.h"

/// A black album over the whole window, with a zoomable page for each picture. A tap or Esc dismisses it.
///
///     (new JTAImagesAlbumView(addresses, tappedIndex))->show();
class JTAImagesAlbumView : public ModalView {
    Q_OBJECT

public:
    explicit JTAImagesAlbumView(const QStringList& addresses = {}, int index = 0);

    void setImages(const QStringList& addresses);
    int currentIndex() const { return rootScrollView->currentPage(); }
    /// Turns to that page, or to the nearest that there is.
    void setCurrentIndex(int index);

    Pager* const rootScrollView;

private:
    void pageChanged();

    Label* const indexLabel;
};
