#pragma once

#include "ui/PhotoGridView.h"
#include "ui/TextView.h"
#include "ui/Theme.h"

/// The composer of a short post: its text above its pictures. It grows with the rows of pictures.
class KWPublishView : public View {
    Q_OBJECT

public:
    KWPublishView();

    void setMaxPhotosNumber(int number) { photoGrid->setMaxPhotosNumber(number); }
    void setTargetVc(QWidget* screen) { photoGrid->setTargetVc(screen); }
    int getPublishViewHeight() const { return naturalHeight(this, theme::screenWidth); }

    TextView* const textView;
    PhotoGridView* const photoGrid;
};
