#pragma once

#include "platform/Clock.h"
#include "ui/Animation.h"

#include <QWidget>

class KWViewController;

/// Lays the stored advertisement over everything at launch, until it fades away or is tapped.
class KWAdvertisementService : public QObject {
public:
    /// Given the advertised screen, or null when the advertisement leads nowhere.
    using TapAction = std::function<void(KWViewController* screen)>;

    ~KWAdvertisementService() override;

    /// Shows nothing without a stored picture, and nothing at a version's first launch, which is the tutorial's.
    void showAdvertisemnetImageWithTapAction(TapAction tapAction);

private:
    class PictureView;

    static KWViewController* advertisememtTapAction();
    void didTap(const TapAction& tapAction);
    void fadeAway();

    bool isTapped = false;
    QPointer<PictureView> imageView;
    Timer showing;
    Animation fading;
};
