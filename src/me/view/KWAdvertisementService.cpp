#include "me/view/KWAdvertisementService.h"

#include "app/AppConfig.h"
#include "app/AuthorizationCenter.h"
#include "app/Routes.h"
#include "me/model/AdvertisementStore.h"
#include "platform/Preferences.h"
#include "ui/Gestures.h"
#include "ui/ImageView.h"
#include "ui/PhoneWindow.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>

using namespace std::chrono_literals;

/// The picture, which grows to twice its size while it fades. It shows once its loading has ended, which the GUI thread
/// never waits for: a launch whose picture is not ready draws its first frame without it.
///
/// A picture without a transparent pixel hides all that lies beneath it, so until it fades the window draws nothing
/// of what it covers: a launch shows its first frame without painting the home page that no one sees yet.
class KWAdvertisementService::PictureView : public ImageView {
public:
    explicit PictureView(QFuture<AdvertisementStore::Prepared> loading)
        : ImageView({}, ContentMode::AspectFill)
        , loading(std::move(loading))
    {
        setObjectName("advertisementView");
    }

    /// Shows the picture once it is loaded, and leaves when it proves to be none: at once when the loading has ended,
    /// and otherwise as the window is about to draw or as the loading ends, whichever comes first. One shown before the
    /// first frame hides what it covers in that frame.
    void showWhenLoaded()
    {
        if (resolve())
            return;
        hide();
        waiting = new QFutureWatcher<AdvertisementStore::Prepared>(this);
        connect(waiting, &QFutureWatcherBase::finished, this, [this] { resolve(); });
        waiting->setFuture(loading);
    }

    /// Settles, as the window is about to draw its first frame, whether the picture hides what lies beneath it.
    void coverOnceDrawn()
    {
        if (QWidget* shownIn = window(); shownIn != this)
            shownIn->installEventFilter(this);
    }

    void setFadeProgress(qreal progress)
    {
        scale = 1 + progress;
        setCovering(false);
        setOpacity(1 - progress);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window draws whatever is due when it handles this event, after the layouts have settled.
        if (event->type() == QEvent::UpdateRequest) {
            watched->removeEventFilter(this);
            resolve();
        }
        return false;
    }

private:
    /// Whether the loading has ended, taking its picture if so.
    bool resolve()
    {
        if (isResolved || !loading.isFinished())
            return isResolved;
        isResolved = true;
        // It may be the one telling of the end, so it leaves once it has told.
        if (QObject* told = std::exchange(waiting, nullptr)) {
            told->setParent(nullptr);
            told->deleteLater();
        }
        const AdvertisementStore::Prepared prepared = loading.result();
        loading = {};
        if (prepared.picture.isNull()) {
            removeView(this);
            return true;
        }
        setImage(Image(prepared.picture, prepared.sourceSize));
        isOpaque = !prepared.picture.hasAlphaChannel();
        setCovering(isOpaque && scale == 1 && covers());
        show();
        return true;
    }

    bool covers() const { return imageRect(image().size(), size(), ContentMode::AspectFill).contains(QRectF(rect())); }
    void setCovering(bool covering) { setAttribute(Qt::WA_OpaquePaintEvent, covering); }

    void paintContent(QPainter& painter) override
    {
        painter.translate(QRectF(rect()).center() * (1 - scale));
        painter.scale(scale, scale);
        ImageView::paintContent(painter);
    }

    QFuture<AdvertisementStore::Prepared> loading;
    /// Tells of the loading's end while the picture is not yet shown.
    QFutureWatcher<AdvertisementStore::Prepared>* waiting = nullptr;
    bool isResolved = false;
    bool isOpaque = false;
    qreal scale = 1;
};

namespace {

/// What the stored picture is made into for the screen, which draws it over the whole window at the window's scale, and
/// the purpose under which that is kept, so that a launch after the first neither decodes nor shrinks it.
struct ForScreen {
    QString purpose;
    AdvertisementStore::Preparation prepare;
};

ForScreen forScreen()
{
    const PhoneWindow* window = PhoneWindow::keyWindow();
    const qreal scale = window ? window->devicePixelRatio() : qApp->devicePixelRatio();
    const QSize screen(theme::screenWidth, theme::screenHeight);
    return {QString("window %1x%2 at %3").arg(screen.width()).arg(screen.height()).arg(scale),
            [scale, screen](const QSize& pixels, qreal pixelRatio) -> std::optional<AdvertisementStore::Fitted> {
                const QSizeF size = QSizeF(pixels) / pixelRatio;
                const QRectF target = ImageView::imageRect(size, screen, ImageView::ContentMode::AspectFill);
                const std::optional<Image::Preparation> made =
                    Image::preparation(pixels, target, scale, QRectF(QPoint(), screen));
                if (!made)
                    return std::nullopt;
                // The part that the screen shows fills the screen, as the whole picture would.
                return AdvertisementStore::Fitted{made->fitting, made->target == target ? size.toSize()
                                                                                        : made->target.size().toSize()};
            }};
}

/// Loads the stored picture as the screen draws it, on a worker. The loading's end is not waited for when it is
/// dropped.
QFuture<AdvertisementStore::Prepared> loadingForScreen()
{
    auto promise = std::make_shared<QPromise<AdvertisementStore::Prepared>>();
    QFuture<AdvertisementStore::Prepared> loading = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, screen = forScreen()] {
        promise->addResult(AdvertisementStore::preparedImage(screen.purpose, screen.prepare));
        promise->finish();
    });
    return loading;
}

/// A loading started before the window, with the purpose that it prepares the picture for.
struct EarlyLoading {
    QString purpose;
    QFuture<AdvertisementStore::Prepared> loading;
};

EarlyLoading& earlyLoading()
{
    static EarlyLoading early;
    return early;
}

} // namespace

// Loading the full-screen picture is the slowest step of a launch, so it runs on a worker while the screens are built.
KWAdvertisementService::KWAdvertisementService()
{
    // The window's scale is the screen's, but where the window lies on another screen; a loading for another scale
    // is left to end by itself.
    if (EarlyLoading& early = earlyLoading(); early.loading.isValid() && early.purpose == forScreen().purpose)
        loading = std::exchange(early.loading, {});
    else if (isShownAtThisLaunch())
        loading = loadingForScreen();
}

void KWAdvertisementService::startLoading()
{
    if (isShownAtThisLaunch())
        earlyLoading() = {forScreen().purpose, loadingForScreen()};
}

KWAdvertisementService::~KWAdvertisementService()
{
    delete imageView;
}

void KWAdvertisementService::prepareForNextLaunch()
{
    QThreadPool::globalInstance()->start(
        [screen = forScreen()] { AdvertisementStore::prepareImage(screen.purpose, screen.prepare); });
}

void KWAdvertisementService::showAdvertisemnetImageWithTapAction(TapAction tapAction)
{
    if (!isShownAtThisLaunch())
        return;
    QFuture<AdvertisementStore::Prepared> picture = std::exchange(loading, {});
    imageView = new PictureView(picture.isValid() ? picture : loadingForScreen());
    onTap(imageView, [this, tapAction = std::move(tapAction)] { didTap(tapAction); });
    PhoneWindow::keyWindow()->present(imageView, PhoneWindow::Layer::Alert);
    imageView->showWhenLoaded();
    imageView->coverOnceDrawn();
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
    // The picture may be gone already, as no picture after all, or with the window.
    if (!imageView)
        return;
    fading.start(
        500ms,
        [this](qreal progress) {
            if (imageView)
                imageView->setFadeProgress(progress);
        },
        [this] { removeView(imageView); }, QEasingCurve::InOutQuad);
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
