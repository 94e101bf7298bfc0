/*
 * Follows the launch picture from its download through its storage to its display, against a test
 * service whose answers are planned beforehand. A picture shows at a launch after the one that
 * fetched it, so the fixture launches once to get one stored and the tests launch again to see it.
 * Between launches they swap the two files that carry state: the stored picture and the pixels
 * kept for it in the caches directory. Time moves by a manual clock, while downloads and decoding
 * run for real and have to be waited for.
 */
#include "app/AppConfig.h"
#include "demo/BootPage.h"
#include "launch/KWTabBarController.h"
#include "me/view/KWNoticeCenterViewController.h"
#include "platform/ImageCodec.h"
#include "platform/Paths.h"
#include "platform/PictureDownload.h"
#include "platform/Preferences.h"
#include "support/HostilePictures.h"
#include "support/ManualClock.h"
#include "support/gui/AppTest.h"
#include "support/gui/Web.h"
#include "ui/Animation.h"
#include "ui/ImageView.h"
#include "ui/web/KWWebViewController.h"

#include <QBuffer>
#include <QFile>
#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QThreadPool>

using namespace testing;

namespace {

constexpr auto bootPage = "/v1/config/boot-page/";
constexpr auto picture = "/pictures/boot-page.png";

class Advertisement : public AppTest {
protected:
    void SetUp() override
    {
        // The offer has to stand before the launch that asks for it. The wait below ends once the
        // picture is on disk, so a test starts with a stored picture that has not been shown yet.
        service.state<demo::BootPage>().isOffered = true;
        signIn();
        launch();
        ASSERT_TRUE(waitUntil([] { return !storedBytes().isEmpty(); }));
    }

    static QByteArray storedBytes() { return paths::read(AdvertisementStore::filePath()); }
    static bool isShown() { return gui::isShown("advertisementView"); }

    /// One run's fetch, to the end of its download.
    void fetch()
    {
        AdvertisementStore store;
        store.saveImageToFile();
        // Asked again while the first request is under way, the store must not send another: the
        // test of faulty downloads counts one boot page request for each fetch.
        store.saveImageToFile();
        settle();
        // The network manager is a child of the store while a download runs. Having none means
        // that the download is over, or that the answer led to none, so this works for failures
        // too.
        ASSERT_TRUE(waitUntil([&] { return !store.findChild<QNetworkAccessManager*>(); }));
    }

    // A member, so it is in place before SetUp launches the application.
    ManualClock clock;
};

TEST_F(Advertisement, ShowsAtTheNextLaunchAndOpensItsTarget)
{
    // The launch of SetUp only fetched the picture. It takes the launch below to show it.
    EXPECT_FALSE(isShown());
    EXPECT_EQ(service.lastRequest(bootPage)["roleType"], "2");
    launch();
    gui::click("advertisementView");
    EXPECT_FALSE(isShown());
    web::waitForText(top<KWWebViewController>()->webView, "稳稳提分");
}

TEST_F(Advertisement, ALoadingStartedBeforeTheWindowIsTheOneShown)
{
    const auto shown = [] { return gui::find<ImageView>("advertisementView")->image().toImage(); };
    launch();
    const QImage asUsual = shown();
    for (const bool hasKeptPixels : {false, true}) {
        // The first pass has to start from the stored picture, as the pixels are gone; the second
        // finds kept pixels. Both must give the image of an ordinary launch.
        if (!hasKeptPixels) {
            ASSERT_TRUE(QFile::remove(paths::caches() + "/advertisement.pixels"));
        }
        KWAdvertisementService::startLoading();
        launch();
        EXPECT_TRUE(shown() == asUsual) << hasKeptPixels;
    }

    // An older version on record makes the tutorial due. A loading that began before this was
    // known must then put no picture up.
    preferences::setValue("appVersion", "0.9");
    showsTutorial = true;
    KWAdvertisementService::startLoading();
    launch();
    EXPECT_FALSE(isShown());
}

TEST_F(Advertisement, LeavesByItselfAndGivesWayToTheTutorial)
{
    launch();
    // The two steps meet at 2500 ms: the picture still stands after 2499 and is gone one
    // millisecond later.
    clock.advance(2499ms);
    EXPECT_TRUE(isShown());
    clock.advance(1ms);
    EXPECT_FALSE(isShown());

    preferences::setValue("appVersion", "0.9");
    showsTutorial = true;
    launch();
    EXPECT_FALSE(isShown());
}

TEST_F(Advertisement, APictureGoneBeforeItsTimeLeavesNothingToFade)
{
    launch();
    QWidget* view = gui::find<QWidget>("advertisementView");
    ASSERT_NE(view, nullptr);
    // The view dies while its departure is still scheduled. The clock then passes 2500 ms, when it
    // would leave, and another 500 ms for a fade, so a callback that still used the view would run
    // here.
    delete view;
    clock.advance(2500ms);
    clock.advance(500ms);
    settle();
    EXPECT_FALSE(isShown());
}

TEST_F(Advertisement, EveryTapClosesItWhereverItLeads)
{
    // The answer planned here reaches the application during the launch and decides where the tap
    // leads. The result is the depth of the navigation stack: 2 if the tap opened a screen, 1 if
    // it only closed the picture.
    const auto screensAfterTap = [this](const QByteArray& configuration) {
        service.always(bootPage).answerData(json(configuration).value());
        launch();
        gui::click("advertisementView");
        EXPECT_FALSE(isShown());
        return stack()->viewControllers().size();
    };
    // The mode comes as a string here and as a number below; both have to be understood.
    EXPECT_EQ(screensAfterTap(R"({"mode": "9"})"), 2);
    top<KWNoticeCenterViewController>();
    EXPECT_EQ(AdvertisementStore::target()->address, service.url("/features.html"));
    // 4294967305 is 2^32 + 9. Cut to 32 bits it would become 9 and open the notice center, giving
    // 2 instead of 1. The others are a negative mode, zero and one above the modes used here.
    for (const char* nowhere : {R"({"mode": 11})", R"({"mode": -1})", R"({"mode": 4294967305})", R"({"mode": 0})"})
        EXPECT_EQ(screensAfterTap(nowhere), 1) << nowhere;

    // An empty action must not be called, yet the tap still has to close the picture.
    KWAdvertisementService withoutAction;
    withoutAction.showAdvertisemnetImageWithTapAction({});
    gui::click("advertisementView");
    EXPECT_FALSE(isShown());

    // The same mode opens a screen for a signed-in user and nothing after signing out. The child
    // tab has a stack of its own, which is checked too, so that a screen pushed out of sight would
    // be noticed.
    EXPECT_EQ(screensAfterTap(R"({"mode": 10})"), 2);
    signOut();
    EXPECT_EQ(screensAfterTap(R"({"mode": 10})"), 1);
    EXPECT_EQ(app->controller.tabBarController()->navigationController(Routes::Tab::Child)->viewControllers().size(),
              1);
}

TEST_F(Advertisement, ShowsTheStoredPictureExactlyAsAPixmapOfItWould)
{
    // Three cases of transparency: an alpha channel with nothing transparent in it, one whose
    // upper 100 of 200 rows have alpha 90, and a format without alpha.
    QImage opaque(120, 200, QImage::Format_ARGB32);
    opaque.fill(QColor(20, 140, 90));
    QImage translucent = opaque;
    for (int y = 0; y < 100; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(translucent.scanLine(y)), translucent.width(), qRgba(200, 40, 10, 90));
    for (const QImage& stored : {opaque, translucent, opaque.convertToFormat(QImage::Format_RGB888)}) {
        paths::writeAtomically(AdvertisementStore::filePath(), imageCodec::png(stored));
        launch();
        const QImage shown = gui::find<ImageView>("advertisementView")->image().toImage();
        // The expected image takes the same way through PNG and then through a pixmap, which
        // chooses its format by the content. Images of different formats never compare equal, so
        // the format is checked first to tell that failure from wrong pixels.
        const QImage expected = QPixmap::fromImage(imageCodec::decode(imageCodec::png(stored))).toImage();
        EXPECT_EQ(shown.format(), expected.format()) << stored.format();
        EXPECT_TRUE(shown == expected) << stored.format();
    }

    // Downloaded, it may only be a picture of the web's formats.
    QBuffer bitmap;
    ASSERT_TRUE(opaque.save(&bitmap, "BMP"));
    paths::writeAtomically(AdvertisementStore::filePath(), bitmap.data());
    launch();
    EXPECT_FALSE(isShown());
}

TEST_F(Advertisement, APictureWithoutTransparencyLeavesWhatItCoversUndrawnUntilItFades)
{
    // Paints in the window of whatever lies beneath the picture.
    class PaintsBeneath : public QObject {
    public:
        int count = 0;
        QStringList painted;

    private:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* view = qobject_cast<QWidget*>(watched);
            // The picture's view and its direct children are left out, as they may paint at any
            // time. What remains counts as lying beneath.
            if (event->type() == QEvent::Paint && view && view->objectName() != "advertisementView" &&
                !(view->parentWidget() && view->parentWidget()->objectName() == "advertisementView")) {
                ++count;
                painted << (view->objectName().isEmpty() ? view->metaObject()->className() : view->objectName());
            }
            // False lets the event go on to its widget, so watching does not change what is drawn.
            return false;
        }
    } paints;
    QImage opaque(120, 200, QImage::Format_ARGB32);
    opaque.fill(QColor(20, 140, 90));
    QImage translucent = opaque;
    // A single translucent pixel is enough to make the page beneath necessary.
    translucent.setPixel(60, 100, qRgba(200, 40, 10, 90));
    qApp->installEventFilter(&paints);
    for (const bool isOpaque : {true, false}) {
        SCOPED_TRACE(isOpaque ? "opaque" : "translucent");
        paths::writeAtomically(AdvertisementStore::filePath(), imageCodec::png(isOpaque ? opaque : translucent));
        // As after the download that stored it: the pixels are ready before the window draws.
        KWAdvertisementService::prepareForNextLaunch();
        // The first wait lets the prepared pixels be finished before the loading looks for them,
        // the second lets the loading end before the window exists. Otherwise the page could be
        // drawn while the picture is still on its way.
        QThreadPool::globalInstance()->waitForDone();
        KWAdvertisementService::startLoading();
        QThreadPool::globalInstance()->waitForDone();
        // Reset just before the launch, so paints of the earlier application do not count.
        paints.count = 0;
        paints.painted.clear();
        launch();
        ASSERT_TRUE(isShown());
        // The page beneath must exist by now, or a count of zero would only mean that there was
        // nothing to draw.
        ASSERT_TRUE(waitUntil([] { return gui::find<QWidget>("scoreLabel") != nullptr; }));
        EXPECT_EQ(paints.count == 0, isOpaque) << qPrintable(paints.painted.join(' '));
    }

    // The fade shows the page beneath through the picture, while the picture is still there.
    paths::writeAtomically(AdvertisementStore::filePath(), imageCodec::png(opaque));
    launch();
    paints.count = 0;
    // Animations are switched on only for the fade, so that it takes time and the picture is still
    // there when the page is drawn. The setting is shared by the whole process and is put back
    // below.
    Animation::setEnabled(true);
    clock.advance(2500ms);
    EXPECT_TRUE(waitUntil([&] { return paints.count > 0; }));
    EXPECT_TRUE(isShown());
    Animation::setEnabled(false);
    qApp->removeEventFilter(&paints);
}

TEST_F(Advertisement, ALaunchDrawsWithoutAPictureStillLoadingAndNeverWaitsForIt)
{
    // Stored by a version that kept whatever arrived: its decode runs to the end of its budget, and no download
    // replaces it.
    const QList<HostilePicture> corpus = hostilePictures();
    // The picture is found by a word in its name; the assertion below stops the test if the corpus
    // no longer has it.
    const auto costly = std::find_if(corpus.begin(), corpus.end(), [](const HostilePicture& picture) {
        return QByteArray(picture.name).contains("inflates");
    });
    ASSERT_NE(costly, corpus.end());
    service.always(bootPage).failWith(500);
    ASSERT_TRUE(paths::writeAtomically(AdvertisementStore::filePath(), costly->bytes));
    quit();
    // With the running version on record no tutorial is due, so the picture has its chance to
    // load.
    preferences::setValue("appVersion", AppConfig::version());

    class Paints : public QObject {
    public:
        int count = 0;

    private:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && watched->objectName() == "scoreLabel")
                ++count;
            return false;
        }
    } paints;
    qApp->installEventFilter(&paints);
    // Built directly, so that the first paints can be watched while the picture is still loading.
    app = std::make_unique<AppDelegate>(Json());
    app->window.activateWindow();
    // The view exists from the start but stays hidden, and holds a future watcher as its child
    // until the loading ends.
    const auto isLoading = [this] {
        const auto* view = app->window.findChild<QWidget*>("advertisementView");
        return view && view->findChild<QFutureWatcherBase*>();
    };
    // The order matters: once the page has been painted, the loading must still be running, which
    // shows that drawing did not wait for it. The longer wait then covers the decode, after which
    // there is still nothing to show.
    EXPECT_TRUE(waitUntil([&] { return paints.count > 0; }));
    EXPECT_TRUE(isLoading());
    EXPECT_FALSE(isShown());
    EXPECT_TRUE(waitUntil([&] { return !isLoading(); }, 10s));
    EXPECT_FALSE(isShown());
    qApp->removeEventFilter(&paints);
}

TEST_F(Advertisement, ALargePictureIsKeptAsTheScreenShowsItAndLooksAsItWouldWhole)
{
    // Rows 0, 3, 6 and so on get the second colour. Filling 375 x 667 from 750 x 1500 takes a
    // factor of 0.5, giving 375 x 750 with 83 rows cut off, so stripes of this period reveal a
    // different scaling or cut.
    const auto stripes = [](QRgb one, QRgb other) {
        QImage picture(750, 1500, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(picture.scanLine(y)), picture.width(), y % 3 ? one : other);
        return picture;
    };
    const auto looksAsWhole = [](const QImage& picture) {
        // The reference view gets the whole picture and scales it itself. The comparison is of
        // what both views draw, not of the images they hold, which differ in size.
        ImageView whole(Image(picture), ImageView::ContentMode::AspectFill);
        whole.resize(theme::screenWidth, theme::screenHeight);
        auto* shown = gui::find<ImageView>("advertisementView");
        EXPECT_EQ(shown->image().toImage().size(), QSize(375, 667)) << "what the screen shows alone";
        // The window keeps an alpha channel, which the picture covers.
        const QImage::Format format = QImage::Format_ARGB32_Premultiplied;
        EXPECT_TRUE(shown->grab().toImage().convertToFormat(format) == whole.grab().toImage().convertToFormat(format));
    };
    // No download replaces the pictures written here.
    service.always(bootPage).failWith(500);
    const QImage first = stripes(qRgb(200, 40, 10), qRgb(20, 140, 90));
    paths::writeAtomically(AdvertisementStore::filePath(), imageCodec::png(first));
    launch();
    looksAsWhole(first);
    // Launched twice on the same picture, so that it is seen both when its pixels are first made
    // and when they are read back.
    launch();
    looksAsWhole(first);
    // Kept pixels that changed since they were written, even at their length, are made again.
    const QByteArray kept = paths::read(paths::caches() + "/advertisement.pixels");
    ASSERT_FALSE(kept.isEmpty());
    QByteArray spoiled = kept;
    // Inverting a byte is sure to change it and keeps the length, so a check of the size alone
    // would miss it.
    spoiled[spoiled.size() / 2] = char(~spoiled[spoiled.size() / 2]);
    ASSERT_TRUE(paths::writeAtomically(paths::caches() + "/advertisement.pixels", spoiled));
    launch();
    looksAsWhole(first);
    EXPECT_EQ(paths::read(paths::caches() + "/advertisement.pixels"), kept);

    const QImage second = stripes(qRgb(20, 40, 200), qRgb(250, 250, 250));
    paths::writeAtomically(AdvertisementStore::filePath(), imageCodec::png(second));
    launch();
    // The pixels on disk still belong to the first picture here, and must not be taken for the
    // second one's.
    looksAsWhole(second);
}

TEST_F(Advertisement, PreparingTheNextLaunchLeavesThePixelsKeptForItsPictureUnread)
{
    const QString pixels = paths::caches() + "/advertisement.pixels";
    const auto prepareNextLaunch = [] {
        KWAdvertisementService::prepareForNextLaunch();
        QThreadPool::globalInstance()->waitForDone();
    };
    const auto shown = [] { return gui::find<ImageView>("advertisementView")->image().toImage(); };
    // No download replaces the pictures written here.
    service.always(bootPage).failWith(500);
    // Work left over from the launch of SetUp could otherwise still write the pixels while they
    // are read and compared here.
    QThreadPool::globalInstance()->waitForDone();
    launch();
    const QImage first = shown();
    const QByteArray kept = paths::read(pixels);
    ASSERT_FALSE(kept.isEmpty());

    // The launch checks the pixels as it reads them, and makes them again if they changed since they were written.
    QByteArray spoiled = kept;
    spoiled[spoiled.size() / 2] = char(~spoiled[spoiled.size() / 2]);
    ASSERT_TRUE(paths::writeAtomically(pixels, spoiled));
    prepareNextLaunch();
    // Had the preparation read the pixels, it would have found them spoiled and made them again.
    // That they are still spoiled shows that it left them alone.
    EXPECT_EQ(paths::read(pixels), spoiled);
    launch();
    EXPECT_TRUE(shown() == first);
    EXPECT_EQ(paths::read(pixels), kept);

    // A new picture is made ready before the launch that shows it.
    QImage second(300, 500, QImage::Format_RGB32);
    second.fill(QColor(20, 40, 200));
    ASSERT_TRUE(paths::writeAtomically(AdvertisementStore::filePath(), imageCodec::png(second)));
    prepareNextLaunch();
    const QByteArray next = paths::read(pixels);
    // The file changed before any launch, and is the same after the one below, so that launch used
    // the prepared pixels instead of making its own.
    EXPECT_NE(next, kept);
    launch();
    EXPECT_EQ(shown().pixel(10, 10), qRgb(20, 40, 200));
    EXPECT_EQ(paths::read(pixels), next);
}

TEST_F(Advertisement, OnlyAWholeDownloadReplacesThePictureAndOnlyCode1RemovesIt)
{
    const QByteArray before = storedBytes();
    const QString localFile = paths::caches() + "/secret";
    // The file really exists and can be read, so the picture stays unchanged because such an
    // address is refused and not because nothing was found there.
    paths::writeAtomically(localFile, "secret");
    // Each fault is planned for one request only. The first five spoil the picture: two wrong
    // statuses, an empty body, a broken connection and one byte more than allowed. The last three
    // spoil the configuration that names it.
    const std::function<void()> faults[] = {
        [&] { service.once(picture).answerBytes("<h1>Not found</h1>", 404); },
        [&] { service.once(picture).answerBytes("unchanged", 300); },
        [&] { service.once(picture).answerBytes(""); },
        [&] { service.once(picture).drop(); },
        [&] { service.once(picture).answerBytes(QByteArray(pictureDownload::maxBytes + 1, '\x89'), 200, "image/png"); },
        [&] { service.once(bootPage).setMember("url", "file://" + localFile); },
        [&] { service.once(bootPage).answerData("text"); },
        [&] { service.once(bootPage).failWith(500); },
    };
    for (const auto& planFault : faults) {
        planFault();
        // Cleared so that the count below is that of this fetch alone.
        service.clearRequests();
        fetch();
        // The loop variable is a reference into the array, so the difference of the addresses is
        // the index of the fault.
        EXPECT_TRUE(storedBytes() == before) << "fault " << &planFault - faults;
        EXPECT_EQ(service.requests(bootPage).size(), 1);
    }

    QImage fresh(30, 50, QImage::Format_RGB32);
    fresh.fill(Qt::darkCyan);
    // A good download goes through the same fetch and does replace the picture, so the faults
    // above were not harmless merely because nothing is ever stored.
    service.once(picture).answerBytes(imageCodec::png(fresh));
    fetch();
    EXPECT_EQ(storedBytes(), imageCodec::png(fresh));
    // Unlike the 500 above, this code says that there is no picture any more, so the stored file
    // goes.
    service.once(bootPage).failWith(demo::code::noData);
    launch();
    EXPECT_FALSE(QFile::exists(AdvertisementStore::filePath()));
    launch();
    EXPECT_FALSE(isShown());
}

TEST_F(Advertisement, OnlyAPictureThatDecodesWithinTheLimitsIsStoredAndNoneSwellsTheLaunchThatShowsIt)
{
    const auto middle = [] {
        auto* view = gui::find<ImageView>("advertisementView");
        return view->grab().toImage().pixelColor(view->width() / 2, view->height() / 2);
    };
    // The colours expected at the centre of the view. The two extreme shapes are nearly all cut
    // away when they fill the screen, so the centre tells whether the right part is left.
    const std::map<QString, QColor> middles = {
        {"1 x 8000", QColor(0, 200, 0)}, {"8000 x 1", QColor(0, 200, 0)}, {"a small one", QColor(30, 120, 200)}};
    // Created before the first download, so the memory used by storing counts as well as that used
    // by showing.
    const PeakGrowth growth;
    QByteArray kept = storedBytes();
    for (const auto& [name, bytes, size] : hostilePictures()) {
        service.once(picture).answerBytes(bytes, 200, "image/png");
        fetch();
        // An empty size marks a picture that must be refused, which leaves the last accepted one
        // in place. An accepted one is stored byte for byte. All are announced as PNG, so the
        // header cannot make the difference.
        EXPECT_EQ(storedBytes(), size.isEmpty() ? kept : bytes) << name;
        kept = storedBytes();
    }

    // Stored as they were by a version that kept whatever arrived; no download replaces them.
    service.always(bootPage).failWith(500);
    for (const auto& [name, bytes, size] : hostilePictures()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(paths::writeAtomically(AdvertisementStore::filePath(), bytes));
        launch();
        EXPECT_EQ(isShown(), !size.isEmpty());
        if (middles.contains(name)) {
            EXPECT_EQ(middle(), middles.at(name));
        }
        // Checked after each launch, so the trace names the first picture that goes over the
        // bound.
        EXPECT_LT(growth.megabytes(), 300);
    }
}

} // namespace
