#include "me/view/KWAdvertisementService.h"

#include "app/AppConfig.h"
#include "app/AuthorizationCenter.h"
#include "app/Routes.h"
#include "me/model/AdvertisementStore.h"
#include "platform/Preferences.h"
#include "ui/Gestures.h"
#include "ui/ImageView.h"
#include "ui/PhoneWindow.h"

using namespace std::chrono_literals;

/// The picture, which grows to twice its size while it fades.
class KWAdvertisementService::PictureView : public ImageView {
public:
    explicit PictureView(const QImage& picture)
        : ImageView(picture, ContentMode::AspectFill)
    {
        setObjectName("advertisementView");
    }

    void setFadeProgress(qreal progress)
    {
        scale = 1 + progress;
        setOpacity(1 - progress);
    }

private:
    void paintContent(QPainter& painter) override
    {
        painter.translate(QRectF(rect()).center() * (1 - scale));
        painter.scale(scale, scale);
        ImageView::paintContent(painter);
    }

    qreal scale = 1;
};

// Decoding the full-screen picture is the slowest step of a launch, so it runs on a worker while the screens are built.
KWAdvertisementService::KWAdvertisementService()
{
    if (isShownAtThisLaunch())
        decoding = std::async(std::launch::async, &AdvertisementStore::getAdvertisementImage);
}

KWAdvertisementService::~KWAdvertisementService()
{
    delete imageView;
}

void KWAdvertisementService::showAdvertisemnetImageWithTapAction(TapAction tapAction)
{
    if (!isShownAtThisLaunch())
        return;
    const QImage picture = decoding.valid() ? decoding.get() : AdvertisementStore::getAdvertisementImage();
    if (picture.isNull())
        return;
    imageView = new PictureView(picture);
    onTap(imageView, [this, tapAction = std::move(tapAction)] { didTap(tapAction); });
    PhoneWindow::keyWindow()->present(imageView, PhoneWindow::Layer::Alert);
    showing.start(2500ms, [this] {
        if (!isTapped)
            fadeAway();
    });
}

void KWAdvertisementService::didTap(const TapAction& tapAction)
{
    // Once it fades, the picture no longer takes taps.
    if (fading.isRunning())
        return;
    isTapped = true;
    removeView(imageView);
    if (tapAction)
        tapAction(advertisememtTapAction());
}

void KWAdvertisementService::fadeAway()
{
    fading.start(
        500ms, [this](qreal progress) { imageView->setFadeProgress(progress); }, [this] { removeView(imageView); },
        QEasingCurve::InOutQuad);
}

bool KWAdvertisementService::isShownAtThisLaunch()
{
    return preferences::value(AppConfig::lastLaunchedVersionKey).text() == AppConfig::version();
}

KWViewController* KWAdvertisementService::advertisememtTapAction()
{
    const auto target = AdvertisementStore::target();
    if (!target || !AuthorizationCenter::defaultCenter().loginWithRecentUsedAccount())
        return nullptr;
    return routes().screenForJump(Routes::JumpSource::Advertisement, target->mode, target->address);
}
