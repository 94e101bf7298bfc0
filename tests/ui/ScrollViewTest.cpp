/*
 * Checks scrolling by drag, flick and wheel, nested views of different axes, and the capture of a
 * page as a picture. Offsets are read after the gestures in a window 667 points high, and end at
 * the content's length less that height.
 */
#include "ui/ScrollView.h"
#include "support/gui/WindowTest.h"
#include "ui/Capture.h"

namespace {

class ScrollViewTest : public WindowTest {};

TEST_F(ScrollViewTest, ADragFromAButtonScrollsAndDoesNotClick)
{
    Button* button = textButton("查看", theme::title, 15);
    int taps = 0;
    onTap(button, [&] { ++taps; });
    ScrollView* page = present(scrolling(column({gap(300), withHeight(button, 100), gap(1600)})));

    gui::drag(button, {0, -120});
    EXPECT_EQ(page->contentOffset(), 120);
    EXPECT_EQ(taps, 0);
    gui::click(button);
    EXPECT_EQ(taps, 1);

    // The offset starts at 120 and the finger adds 120, so what goes beyond 240 comes from the
    // glide.
    gui::flick(page, {0, -120});
    EXPECT_GT(page->contentOffset(), 400) << "a flick glides on";
    gui::wheel(page, 50);
    EXPECT_EQ(page->contentOffset(), 2000 - 667);
    gui::drag(page, {0, -200});
    EXPECT_EQ(page->contentOffset(), 2000 - 667) << "it springs back from beyond the end";

    // Content that shrinks to 700 must pull the offset back, from 1333 to 33.
    fill(page->contentView, column({gap(700)}));
    gui::settle();
    EXPECT_EQ(page->contentOffset(), 700 - 667);
}

TEST_F(ScrollViewTest, NestedViewsEachTakeTheirOwnAxisAndPagesSnap)
{
    auto* strip = new ScrollView(Qt::Horizontal);
    strip->setPagingEnabled(true);
    row(strip->contentView, {withSize(new View, 3 * 375, 400)});
    ScrollView* page = present(scrolling(column({strip, gap(1000)})));
    int rests = 0;
    QObject::connect(strip, &ScrollView::didEndDecelerating, [&] { ++rests; });

    // The drag falls back to page 0 and the flick turns to page 1; both end in a rest, hence the
    // count of 2.
    gui::drag(strip, {-100, -10});
    EXPECT_EQ(strip->contentOffset(), 0);
    gui::flick(strip, {-100, -10});
    EXPECT_EQ(strip->contentOffset(), 375);
    EXPECT_EQ(rests, 2);
    EXPECT_EQ(page->contentOffset(), 0);

    gui::drag(strip, {-10, -100});
    gui::wheel(strip, 1);
    // The upright drag gives 100 and the notch of the wheel 120; the strip passes both on to the
    // page.
    EXPECT_EQ(page->contentOffset(), 220);
    EXPECT_EQ(strip->contentOffset(), 375);
}

TEST_F(ScrollViewTest, CaptureTakesTheWholePageAndComposeCutsStripesOut)
{
    const auto band = [](Qt::GlobalColor color, int height) { return withHeight(new View(color), height); };
    ScrollView* page = present(scrolling(column({band(Qt::red, 700), band(Qt::green, 100), band(Qt::blue, 200)})));
    page->setContentOffset(150);

    const QImage content = KWUtility::captureScrollView(page);
    EXPECT_EQ(content.size(), QSize(750, 2000));
    EXPECT_EQ(page->contentOffset(), 150);
    EXPECT_EQ(page->height(), 667);

    QImage banner(75, 10, QImage::Format_RGB32);
    banner.fill(Qt::yellow);
    // The cuts are tops and heights in points, out of order, overlapping and running past the end.
    // 700 to 760 and 740 to 800 together remove the green band, 200 pixels; the one from 950
    // removes the last 50 points, 100 pixels. The banners grow from 75 x 10 to 750 x 100.
    const QImage shared = KWUtility::composeWithHeader(banner, content, banner, {{950, 500}, {700, 60}, {740, 60}});
    ASSERT_EQ(shared.size(), QSize(750, 100 + 1400 + 300 + 100));
    const std::pair<int, Qt::GlobalColor> rows[] = {{99, Qt::yellow}, {100, Qt::red},   {1499, Qt::red},
                                                    {1500, Qt::blue}, {1799, Qt::blue}, {1800, Qt::yellow}};
    for (const auto& [y, color] : rows)
        EXPECT_EQ(shared.pixelColor(300, y), QColor(color)) << y;
}

} // namespace
