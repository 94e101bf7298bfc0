/*
 * Lays a guide over a screen and checks that it dims the page, takes its clicks and shows one
 * content at a time. The guide is closed from within its own content, then shown again.
 */
#include "support/gui/WindowTest.h"
#include "ui/KWGuideView.h"

using testing::ElementsAre;

namespace {

using GuideView = WindowTest;

TEST_F(GuideView, DimsAndShieldsTheScreenAndShowsOnlyTheLatestContentUntilClosed)
{
    int tapsBelow = 0;
    onTap(present(new View(theme::white)), [&] { ++tapsBelow; });
    KWGuideView guide;
    guide.showWithGuideViewShowBlock([](View* mainView) { pin(mainView, imageView("guide_home_picture")); });
    guide.showWithGuideViewShowBlock([&](View* mainView) {
        EXPECT_EQ(mainView->size(), window.size());
        ImageView* picture = imageView("guide_oneself_picture");
        KW_NAME_VIEWS(picture);
        onTap(picture, [&] { guide.close(); });
        pin(mainView, picture);
    });
    EXPECT_THAT(gui::pictures(), ElementsAre("guide_oneself_picture"));
    // White comes out as 102, which is 255 times 0.4, so the mask is black at 60 percent.
    EXPECT_EQ(window.grab().toImage().pixelColor(5, 5), QColor(102, 102, 102));
    gui::clickAt(&window, {5, 5});
    EXPECT_EQ(tapsBelow, 0);

    gui::click("picture");
    gui::clickAt(&window, {5, 5});
    EXPECT_EQ(tapsBelow, 1);

    // Without a block the mask still appears, and the earlier picture does not return.
    guide.showWithGuideViewShowBlock();
    EXPECT_TRUE(gui::isShown("maskView"));
    EXPECT_THAT(gui::pictures(), testing::IsEmpty());
}

} // namespace
