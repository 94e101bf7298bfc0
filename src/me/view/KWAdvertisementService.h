#pragma once

#include "me/model/AdvertisementStore.h"
#include "platform/Clock.h"
#include "ui/Animation.h"

#include <QWidget>

#include <QFuture>

class KWViewController;

/// Lays the stored advertisement over everything at launch, until it fades away or is tapped.
class KWAdvertisementService : public QObject {
public:
    /// Given the advertised screen, or null when the advertisement leads nowhere.
    using TapAction = std::function<void(KWViewController* screen)>;

    /// Starts loading the stored picture on a worker when this launch will show it, unless `startLoading` has.
    KWAdvertisementService();
    ~KWAdvertisementService() override;

    /// Starts loading the stored picture on a worker as soon as the application object is made, ahead of the window and
    /// of the service that shows it, when this launch will show it.
    static void startLoading();

    /// Makes a newly stored picture ready for the screen on a worker, so that the next launch need not decode it.
    static void prepareForNextLaunch();

    /// Shows nothing without a stored picture, and nothing at a version's first launch, which is the tutorial's.
    void showAdvertisemnetImageWithTapAction(TapAction tapAction);

private:
    class PictureView;

    static bool isShownAtThisLaunch();
    static KWViewController* advertisememtTapAction();
    void didTap(const TapAction& tapAction);
    void fadeAway();

    QFuture<AdvertisementStore::Prepared> loading;
    bool isTapped = false;
    QPointer<PictureView> imageView;
    Timer showing;
    Animation fading;
};
