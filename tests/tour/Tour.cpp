#include "Tour.h"

#include "ui/KWToast.h"
#include "ui/ScrollView.h"

#include <QDir>
#include <QPainter>

namespace {

/// The scale of the pictures: 2 unless `QUILLMARK_TOUR_SCALE` asks for another.
const int scale = [] {
    bool isNumber = false;
    const int asked = qEnvironmentVariableIntValue("QUILLMARK_TOUR_SCALE", &isNumber);
    return isNumber && asked > 0 ? asked : 2;
}();
/// A longer page is a list whose first screen says it all.
constexpr int longestWholePage = 6000;

// Qt reads this when the application object is made.
[[maybe_unused]] const bool isScaled = qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));

QString stem(const QString& name, const QString& state)
{
    return state.isEmpty() ? name : name + "-" + state;
}

void save(const QImage& picture, const QString& name)
{
    ASSERT_EQ(picture.width(), scale * theme::screenWidth) << name.toStdString();
    if (const QString folder = qEnvironmentVariable("QUILLMARK_TOUR_DIR"); !folder.isEmpty()) {
        EXPECT_TRUE(picture.save(QDir(folder).filePath(name + ".png"))) << name.toStdString();
    }
}

void dismissToasts()
{
    for (KWToast* toast : gui::findAll<KWToast>()) {
        if (!toast->isProgress())
            toast->dismiss();
    }
}

/// The outermost vertical scroll view in sight, when it has more content than room, spans the window and lies
/// uncovered. The text of an alert scrolls inside its card, and a sheet or a dimmed backdrop over a page would only be
/// torn apart by a longer window.
ScrollView* longPageIn(QWidget* root)
{
    for (ScrollView* page : QList{qobject_cast<ScrollView*>(root)} + root->findChildren<ScrollView*>()) {
        if (!page || page->orientation() != Qt::Vertical || !page->isVisible() || page->maximumOffset() <= 0 ||
            page->width() != root->width())
            continue;
        const QPoint middle = page->mapTo(root, page->rect().center());
        if (!root->rect().contains(middle))
            continue;
        const QWidget* shown = root->childAt(middle);
        const bool uncovered = shown == page || page->isAncestorOf(shown);
        return uncovered && page->contentLength() <= longestWholePage ? page : nullptr;
    }
    return nullptr;
}

/// The picture of the window, made longer so that the page shows all it holds between what lies above and below it.
/// `whileUnrolled` runs once the page is as long as its content and every row of it is built.
QImage withWholePage(const QImage& screen, ScrollView* page, const QColor& background,
                     const std::function<void()>& whileUnrolled)
{
    const QRect frame(page->mapTo(page->window(), QPoint()), page->size());
    const int extra = page->maximumOffset();
    QImage whole(screen.size() + QSize(0, scale * extra), QImage::Format_RGB32);
    whole.setDevicePixelRatio(scale);

    QPainter painter(&whole);
    painter.drawImage(0, extra, screen);
    painter.drawImage(0, 0, screen.copy(0, 0, screen.width(), scale * (frame.bottom() + 1)));
    painter.fillRect(0, frame.top(), theme::screenWidth, frame.height() + extra, background);
    page->whileUnrolled([&] {
        whileUnrolled();
        page->render(&painter, frame.topLeft(), {}, QWidget::DrawChildren);
    });
    return whole;
}

} // namespace

void Tour::pictureWindow(const QString& name, const QString& state)
{
    settle();
    if (state.isEmpty())
        dismissToasts();
    PhoneWindow& window = app->window;
    const QImage screen = window.grab().toImage();
    save(screen, stem(name, state));
    dismissToasts();

    if (const QPointer page = longPageIn(window.frontView())) {
        // Rows that come into being only now still have to load their pictures, and rows that size themselves are
        // measured only then. Pictures that rows draw by themselves arrive while the page stays unrolled.
        page->whileUnrolled([] {});
        settle();
        const auto drawn = [this] {
            settle();
            EXPECT_TRUE(!wholePageIsDrawn || waitUntil(wholePageIsDrawn));
        };
        save(withWholePage(screen, page, topScreen()->backgroundColor(), drawn), stem(name, state) + "-whole");
    }
}

void Tour::pictureView(QWidget* view, const QString& state)
{
    if (!app)
        launch();
    const auto backdrop = std::make_unique<View>(theme::background);
    fill(backdrop.get(), view);
    app->window.present(backdrop.get(), PhoneWindow::Layer::Guide);
    settle();

    const auto* page = qobject_cast<ScrollView*>(view);
    const bool scrolls = page && page->orientation() == Qt::Vertical;
    if (const int height = scrolls ? page->contentLength() : naturalHeight(view, theme::screenWidth); height > 0)
        backdrop->resize(theme::screenWidth, std::min(height, longestWholePage));
    settle();
    save(backdrop->grab().toImage(), stem(view->metaObject()->className(), state));
}
