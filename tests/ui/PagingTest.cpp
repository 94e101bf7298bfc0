/*
 * Drives a pager, a segmented control and a picture album with synthetic taps, drags, flicks and
 * wheel turns in a window of 375 x 667 points, and checks where things come to rest and what was
 * reported. Signals are gathered in lists, so a test can show at its end that a step reported
 * nothing. Expected positions follow from the window's width, titles of 15 points and 120 points
 * for a notch of the wheel.
 */
#include "demo/DemoService.h"
#include "support/gui/WindowTest.h"
#include "ui/JTAImagesAlbumView.h"
#include "ui/SegmentedControl.h"
#include "ui/ZoomableImageView.h"

using testing::ElementsAre;

namespace {

using Paging = WindowTest;

// Maps the origin through every parent up to the window, so scrolling counts: page 1 keeps its
// geometry at x = 375 inside the pager and still gives 0 here when it is the page in view.
int leftOf(const QWidget* view)
{
    return view->mapTo(view->window(), QPoint()).x();
}

TEST_F(Paging, PagerReportsTheUsersTurnsButNotTheProgramsAndLeavesUprightDragsToItsPages)
{
    ScrollView* list = scrolling(withHeight(new View, 2000));
    auto* pager = new Pager({list, new View, new View});
    pager->scrollToPage(1, false);
    QList<int> swipes;
    QObject::connect(pager, &Pager::pageSwiped, [&](int index) { swipes << index; });
    present(pager);
    EXPECT_EQ(pager->pages()[1]->geometry(), QRect(375, 0, 375, 667));
    EXPECT_EQ(leftOf(pager->pages()[1]), 0) << "a page chosen before the pager had a size";

    // The drag of 60 falls back to page 1 and is reported as 1; the flick turns to page 2. The
    // later jump to -3 ends at page 0 and, made by the program, adds nothing to the list.
    gui::drag(pager, {-60, 0});
    gui::flick(pager, {-120, 0});
    EXPECT_EQ(leftOf(pager->pages()[2]), 0);
    pager->scrollToPage(-3);
    gui::drag(list, {0, -100});
    EXPECT_GT(list->contentOffset(), 0);

    pager->setScrollEnabled(false);
    gui::flick(pager, {-120, 0});
    EXPECT_EQ(leftOf(list), 0);
    EXPECT_THAT(swipes, ElementsAre(1, 2));
}

TEST_F(Paging, SegmentsReportOnlyTapsThatChangeTheSelectionAndKeepItThroughNewTitles)
{
    auto* control =
        new SegmentedControl({.indicatorHeight = 2, .indicatorFillsSegment = true}, {"全卷试题", "仅看错题"});
    QList<int> changes;
    QObject::connect(control, &SegmentedControl::indexChanged, [&](int index) { changes << index; });
    show(control);

    gui::clickText("全卷试题");
    gui::clickText("仅看错题");
    control->setTitles({"全卷试题(22)", "仅看错题(5)"});
    EXPECT_EQ(static_cast<Label*>(gui::findText("仅看错题(5)"))->textColor(), theme::accent);
    const QImage picture = window.grab().toImage();
    // Each of the two segments takes 187.5 points, so at the height of the indicator x = 190 lies
    // in the selected second one and x = 180 still in the first.
    EXPECT_EQ(picture.pixelColor(190, 44), theme::accent);
    EXPECT_EQ(picture.pixelColor(180, 44), theme::white);

    control->setSelectedIndex(0, true);
    EXPECT_EQ(control->selectedIndex(), 0);
    EXPECT_THAT(changes, ElementsAre(1));
}

TEST_F(Paging, ALongRowOfSegmentsBringsTheSelectedOneIntoView)
{
    auto* control = new SegmentedControl({.titleInset = 19, .margin = 9},
                                         {"全科目", "语文", "数学", "英语", "物理", "化学", "生物", "地理"});
    control->setSelectedIndex(7);
    show(control);
    const QWidget* last = gui::findText("地理");
    // Two ideographs of 15 points and an inset of 19 on either side make 68. The right edge rests
    // at 366, so the left one is at 298, and the drag by 100 takes it out of the window.
    EXPECT_EQ(last->width(), 2 * 15 + 2 * 19);
    EXPECT_EQ(leftOf(last) + last->width(), 375 - 9);

    gui::drag(control, {100, 0});
    EXPECT_GT(leftOf(last), 375);
    EXPECT_EQ(control->selectedIndex(), 7);
}

TEST_F(Paging, ARowLongerThanTheControlShowsThatMoreFollowAndTurnsWithTheWheelAndTheTouchpad)
{
    const QStringList subjects{"全科目", "语文", "数学", "英语", "物理", "化学", "生物", "政治", "历史", "地理"};
    auto* control = new SegmentedControl({.titleInset = 19, .margin = 9}, subjects);
    auto* fitting = new SegmentedControl({.titleInset = 19, .margin = 9}, {"准考证号", "学籍证号", "学号"});
    ScrollView* page = scrolling(column({control, fitting, withHeight(new View, 2000)}));
    present(page);
    const auto hints = [](SegmentedControl* row) {
        return std::pair(gui::isShown("moreBeforeHint", row), gui::isShown("moreAfterHint", row));
    };
    EXPECT_EQ(hints(control), std::pair(false, true));
    EXPECT_EQ(hints(fitting), std::pair(false, false));
    EXPECT_EQ(gui::find("moreAfterHint", control)->geometry().right(), 374);
    gui::wheel(fitting, 1);
    EXPECT_EQ(page->contentOffset(), 120) << "a row that fits leaves the wheel to the page";
    page->setContentOffset(0);

    gui::wheel(control, 1);
    EXPECT_EQ(control->contentOffset(), 120);
    EXPECT_EQ(hints(control), std::pair(true, true));
    // Upright and sideways movement both turn the row: 120 + 30 = 150, then 150 - 40 = 110.
    gui::swipeTouchpad(control, {0, -30});
    EXPECT_EQ(control->contentOffset(), 150) << "an upright swipe";
    gui::swipeTouchpad(control, {40, 0});
    EXPECT_EQ(control->contentOffset(), 110) << "a sideways swipe";
    EXPECT_EQ(page->contentOffset(), 0);

    // Twenty notches overshoot the end and the surplus is dropped: the page stands at exactly 120
    // after the single notch that follows.
    gui::wheel(control, 20);
    EXPECT_EQ(control->contentOffset(), control->maximumOffset());
    EXPECT_EQ(hints(control), std::pair(true, false));
    EXPECT_TRUE(gui::findText("地理")->visibleRegion().boundingRect().width() > 0);
    gui::wheel(control, 1);
    EXPECT_EQ(page->contentOffset(), 120) << "at its end the row hands the wheel to the page";
}

TEST_F(Paging, AlbumOpensOnItsPageZoomsPansAndGoesAwayOnATap)
{
    demo::DemoService service;
    const QString picture = service.url("/pictures/parent.png");
    // The album is destroyed after the tap; the guarded pointer turns null then, which the last
    // line waits for.
    const QPointer album = new JTAImagesAlbumView({service.url("/missing.png"), picture, picture}, 1);
    album->show();
    const auto page = [&](int index) { return static_cast<ZoomableImageView*>(album->rootScrollView->pages()[index]); };
    // The placeholder has a name and a loaded picture has none, so an empty name means that the
    // picture has arrived.
    ASSERT_TRUE(waitUntil([&] { return page(1)->image().name().isEmpty(); }));
    EXPECT_THAT(gui::texts(), ElementsAre("2/3"));
    EXPECT_EQ(page(1)->pictureRect().width(), 375);

    gui::wheel(page(1), -20);
    EXPECT_EQ(page(1)->pictureRect().width(), 375 * ZoomableImageView::maximumZoom);
    // The drags move the picture until its edge is reached; only the next one turns the page.
    for (int drags = 0; drags < 4; ++drags)
        gui::flick(page(1), {150, 0});
    EXPECT_EQ(page(1)->pictureRect().left(), 0);
    EXPECT_EQ(album->currentIndex(), 1);
    gui::flick(page(1), {150, 0});
    EXPECT_THAT(gui::texts(), ElementsAre("1/3"));
    EXPECT_EQ(page(1)->zoom(), 1);
    EXPECT_EQ(page(0)->image().name(), "error_placeholder_picture_default_full");

    gui::click(page(0));
    EXPECT_TRUE(waitUntil([&] { return album.isNull(); }));
}

} // namespace
