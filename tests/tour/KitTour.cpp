/*
 * Takes pictures of interface parts that several screens can use: the guide overlay, the picture
 * album, rich text and the segmented control. The first two cover the window, so they need the
 * launched application and are pictured with the whole window. The label and the control are
 * pictured as single views without a launch.
 */
#include "Tour.h"

#include "ui/JTAImagesAlbumView.h"
#include "ui/KWGuideView.h"
#include "ui/RichLabel.h"
#include "ui/SegmentedControl.h"
#include "ui/ZoomableImageView.h"

TEST_F(Tour, GuideOverlay)
{
    launchSignedIn();
    // Each guide has a name and the places of its picture and its character. The name also selects
    // the images: "raise" takes guide_raise_picture and guide_raise_character.
    const std::tuple<QString, Pin, Pin> guides[] = {{"home", {.bottom = -8}, {.bottom = 62}},
                                                    {"raise", {.top = 340}, {.top = 204}},
                                                    {"oneself", {.left = 6, .top = 64}, {.left = 64, .top = 202}}};
    for (const auto& [name, picturePlace, characterPlace] : guides) {
        routes().guideView()->showWithGuideViewShowBlock([&](View* mainView) {
            pin(mainView, imageView("guide_" + name + "_picture"), picturePlace);
            pin(mainView, imageView("guide_" + name + "_character"), characterPlace);
        });
        // The first guide is the plain picture of the class, so it gets no name of its own.
        pictureWindow("KWGuideView", name == "home" ? QString() : name);
    }
}

TEST_F(Tour, Album)
{
    launchSignedIn();
    // The second address has no picture behind it, which gives the album a page that cannot load.
    auto* album = new JTAImagesAlbumView({service.url("/pictures/banner.png"), service.url("/missing.png")});
    album->show();
    const auto* page = gui::find<ZoomableImageView>();
    // An image taken by name keeps that name, so an empty one tells that the picture from the
    // service has arrived.
    ASSERT_TRUE(waitUntil([page] { return page->image().name().isEmpty(); }));
    pictureWindow("JTAImagesAlbumView");
    gui::wheel(album, -3);
    pictureWindow("JTAImagesAlbumView", "zoomed");
    album->setCurrentIndex(1);
    pictureWindow("JTAImagesAlbumView", "missing");
}

TEST_F(Tour, TextAndSegments)
{
    const RichText advice =
        RichText()
            .picture("mark_icon_default", 8)
            .text("本次考试总分 ")
            .text("612.5", theme::accent, 24)
            .text(" 分，获得 ")
            .picture("gold_icon", 4)
            .text("进步奖章。孩子的数学和英语明显高于年级平均分，物理还有不小的提升空间。\n")
            .picture("mark_icon_default", 8)
            .text("建议先订正失分的简单题，再针对薄弱知识点做几组练习，每周坚持两到三次，并在下一次考试之后"
                  "对照分析报告，看看哪些知识点已经掌握，哪些还需要继续巩固。");
    // The indent is the icon's width plus the gap of 8 that follows it in the text, so wrapped
    // lines start below the words and not below the icon. Both values have to change together.
    auto* label =
        new RichLabel({.lineSpacing = 7, .maxRows = 5, .headIndent = Image("mark_icon_default").width() + 8}, advice);
    label->setBackgroundColor(theme::white);
    pictureView(label);

    auto* subjects = new SegmentedControl({.indicatorHeight = 2, .titleInset = 19, .margin = 9},
                                          {"全科目", "语文", "数学", "英语", "物理", "化学", "生物"});
    subjects->setBackgroundColor(theme::panel);
    // Counted from 0, so this selects "语文".
    subjects->setSelectedIndex(1);
    pictureView(subjects);
}
