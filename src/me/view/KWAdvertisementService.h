#pragma once

#include "platform/Clock.h"
#include "ui/Animation.h"

#include <QWidget>

#include <future>

class KWViewController;

/// Lays the stored advertisement over everything at launch, until it fades away or is tapped.
class KWAdvertisementService : public QObject {
public:
    /// Given the advertised screen, or null when the advertisement leads nowhere.
    using TapAction = std::function<void(KWViewController* screen)>;

    /// Starts decoding the stored picture on a worker when this launch will show it.
    KWAdvertisementService();
    ~KWAdvertisementService() override;

    /// Shows nothing without a stored picture, and nothing at a version's first launch, which is the tutorial's.
    void showAdvertisemnetImageWithTapAction(TapAction tapAction);

private:
    class PictureView;

    static bool isShownAtThisLaunch();
    static KWViewController* advertisememtTapAction();
    void didTap(const TapAction& tapAction);
    void fadeAway();

    std::future<QImage> decoding;
    bool isTapped = false;
    QPointer<PictureView> imageView;
    Timer showing;
    Animation fading;
};
