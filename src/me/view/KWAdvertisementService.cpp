#include "me/view/KWAdvertisementService.h"

#include "app/AppConfig.h"
#include "app/AuthorizationCenter.h"
#include "app/Routes.h"
#include "me/model/AdvertisementStore.h"
#include "platform/Preferences.h"
#include "ui/Gestures.h"
#include "ui/ImageView.h"
#include "ui/PhoneWindow.h"

#include <QTimer>

using namespace std::chrono_literals;

/// The picture, which grows to twice its size while it fades. One still being decoded is waited for when it is first
/// painted, so that it overlaps all of the launch's work up to its first frame, and the home page never shows without
/// it.
class KWAdvertisementService::PictureView : public ImageView {
public:
    explicit PictureView(std::future<QImage> decoding)
        : ImageView({}, ContentMode::AspectFill)
        , decoding(std::move(decoding))
    {
        setObjectName("advertisementView");
    }

    /// Whether there is a picture, once its decoding has ended.
    bool resolve()
    {
        if (decoding.valid())
            setImage(decoding.get());
        return !image().isNull();
    }

    void setFadeProgress(qreal progress)
    {
        scale = 1 + progress;
        setOpacity(1 - progress);
    }

private:
    void paintContent(QPainter& painter) override
    {
        resolve();
        painter.translate(QRectF(rect()).center() * (1 - scale));
        painter.scale(scale, scale);
        ImageView::paintContent(painter);
    }

    std::future<QImage> decoding;
    qreal scale = 1;
};

namespace {

/// The stored picture in the form in which a pixmap keeps it, opaque or premultiplied, so that handing it to the screen
/// on the main thread neither converts nor copies it.
QImage decodeForScreen()
{
    const QImage picture = AdvertisementStore::getAdvertisementImage();
    if (!picture.hasAlphaChannel())
        return picture;
    QImage premultiplied = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        if (std::any_of(line, line + premultiplied.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return premultiplied;
    }
    premultiplied.reinterpretAsFormat(QImage::Format_RGB32);
    return premultiplied;
}

std::future<QImage> decoded(const QImage& picture)
{
    std::promise<QImage> promise;
    promise.set_value(picture);
    return promise.get_future();
}

} // namespace

// Decoding the full-screen picture is the slowest step of a launch, so it runs on a worker while the screens are built.
KWAdvertisementService::KWAdvertisementService()
{
    if (isShownAtThisLaunch())
        decoding = std::async(std::launch::async, decodeForScreen);
}

KWAdvertisementService::~KWAdvertisementService()
{
    delete imageView;
}

void KWAdvertisementService::showAdvertisemnetImageWithTapAction(TapAction tapAction)
{
    if (!isShownAtThisLaunch())
        return;
    std::future<QImage> picture = std::exchange(decoding, {});
    if (!picture.valid() || picture.wait_for(0s) == std::future_status::ready) {
        const QImage decodedPicture = picture.valid() ? picture.get() : decodeForScreen();
        if (decodedPicture.isNull())
            return;
        picture = decoded(decodedPicture);
    }
    imageView = new PictureView(std::move(picture));
    // A picture that proves to be none leaves, at the latest by the end of this turn of the event loop.
    QTimer::singleShot(0, imageView, [this] {
        if (!imageView->resolve())
            removeView(imageView);
    });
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
