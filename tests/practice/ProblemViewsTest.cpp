/*
 * Puts the practice views into a test window and checks them from the outside, by their sizes,
 * pixels, texts and reactions to clicks. Pictures load asynchronously from a demo service, so a
 * test waits for the image cache to go idle and the layout to settle before it measures a photo or
 * samples a colour. Several tests render the same view repeatedly, which also checks that nothing
 * is left over from the previous content.
 */
#include "demo/DemoService.h"
#include "platform/ImageCache.h"
#include "platform/PhotoLibrary.h"
#include "practice/RunBuilder.h"
#include "practice/view/KWMultiSubItemView.h"
#include "practice/view/KWPracticeAnswerSelectionView.h"
#include "practice/view/KWPracticeViewUtil.h"
#include "practice/view/KWProblemSubjectiveItemView.h"
#include "support/gui/WindowTest.h"

#include <QTemporaryDir>

using testing::ElementsAre;

namespace {

class ProblemViewsTest : public WindowTest {
protected:
    // The cache has to be idle first, because a picture that arrives can still change the layout
    // that settle then completes. A failed ASSERT leaves only this function, and the calling test
    // goes on.
    void awaitPictures()
    {
        ASSERT_TRUE(waitUntil([] { return ImageCache::shared().isIdle(); }));
        gui::settle();
    }

    // Measures only the pictures inside "cardView", so that other images in the view do not count
    // as photos.
    QList<int> photoHeights()
    {
        awaitPictures();
        QList<int> heights;
        for (ImageView* photo : gui::findAll<ImageView>({}, gui::find("cardView")))
            heights.append(photo->height());
        return heights;
    }

    // Has to be declared before the two addresses: members are initialised in order of
    // declaration, and both ask the service for its url.
    demo::DemoService service;
    /// 200 × 130, on white.
    const QString graph = service.url("/pictures/practice/graph.png");
    const QString missing = service.url("/missing.png");
};

} // namespace

TEST_F(ProblemViewsTest, PicturesAreFittedToTheirRoom)
{
    // The room is 347 wide less the indent, so an indent of 55 leaves 292. Images and tables
    // shrink only if they are too wide. A formula is first cut to a quarter: 2000 × 400 becomes
    // 500 × 100 and is then fitted to 347 × 69.4. A missing or negative width gives 0, and the
    // height is capped at 4000.
    const std::tuple<const char*, std::optional<double>, double, int, QSizeF> cases[] = {
        {"image", 694, 200, 0, {347, 100}},  {"table", 300, 200, 0, {300, 200}},     {"image", 584, 100, 55, {292, 50}},
        {"formula", 800, 120, 0, {200, 30}}, {"formula", 2000, 400, 0, {347, 69.4}}, {"image", {}, 20, 0, {0, 20}},
        {"image", -5, 1e12, 0, {0, 4000}},
    };
    for (const auto& [type, width, height, indent, box] : cases) {
        const RichText text =
            KWPracticeViewUtil::layoutContent({{.type = type, .width = width, .height = height}}, indent);
        EXPECT_EQ(text.runs().first().box, box) << type << ' ' << height;
    }
}

TEST_F(ProblemViewsTest, APicturesTypeDecidesItsTintAndWhatAFailureLeaves)
{
    // The white of a loaded graph turns to 250 grey as an "image" and stays white as a table or
    // formula. After a failure only the formula leaves a grey area, and the others show the
    // label's background.
    const std::tuple<const char*, QString, QColor> cases[] = {
        {"image", graph, {250, 250, 250}}, {"table", graph, Qt::white},   {"formula", graph, Qt::white},
        {"image", missing, Qt::black},     {"table", missing, Qt::black}, {"formula", missing, {242, 242, 242}},
    };
    for (const auto& [type, address, corner] : cases) {
        auto* label = new RichLabel(
            {}, KWPracticeViewUtil::layoutContent({{.type = type, .value = address, .width = 320, .height = 320}}));
        // Black differs from each colour a picture or a failed formula leaves, so a black pixel
        // means that nothing was drawn there.
        label->setBackgroundColor(Qt::black);
        show(label);
        awaitPictures();
        EXPECT_EQ(label->grab({4, 4, 1, 1}).toImage().pixelColor(0, 0), corner) << type << address.toStdString();
    }
}

TEST_F(ProblemViewsTest, TapsChooseOptions)
{
    auto* view = new KWPracticeAnswerSelectionView;
    int reports = 0;
    view->selectBlock = [&] { ++reports; };
    show(view);
    const auto tap = [&](std::initializer_list<const char*> options) {
        for (const char* option : options)
            gui::clickText(option);
        return view->selections();
    };
    const ProblemOptions options{words(" 甲"), words(" 乙"), words(" 丙")};

    view->renderViewWithOptions(options, false);
    // In single choice 丙 replaces 甲, and tapping 丙 again below clears it.
    EXPECT_THAT(tap({"甲", "丙"}), ElementsAre(false, false, true));
    EXPECT_THAT(tap({"丙"}), ElementsAre(false, false, false));
    view->renderViewWithOptions(options, true);
    // In multiple choice each tap toggles its own option, so the second tap on 乙 takes it back.
    EXPECT_THAT(tap({"甲", "乙", "丙", "乙"}), ElementsAre(true, false, true));
    EXPECT_EQ(gui::find<RichLabel>({}, view)->richText().runs().first().image.name(), "pratice_singlechoice_check");
    // Each tap has reported once: 2 + 1 + 4.
    EXPECT_EQ(reports, 7);

    const QList<KWProblemObjSubStem> stems{{.stem = options[0]}, {.stem = options[1]}, {}};
    // Here the number of right answers sets the mode: one makes it single choice, two make it
    // multiple choice.
    view->renderViewWithOptions(stems, QStringList{"A"});
    EXPECT_THAT(tap({"甲", "乙"}), ElementsAre(false, true, false));
    view->renderViewWithOptions(stems, QStringList{"A", "B"});
    view->setSelectionWithIndex(0);
    // There are three options, so index 3 is out of range and must change nothing.
    view->setSelectionWithIndex(3);
    EXPECT_THAT(tap({"乙"}), ElementsAre(true, true, false));
    // Still 7, because neither the taps after rendering from stems nor setSelectionWithIndex call
    // selectBlock.
    EXPECT_EQ(reports, 7);
}

TEST_F(ProblemViewsTest, AMissingAnswerIsSaidSoOnlyInAReport)
{
    auto* view = new KWProblemSubjectiveItemView;
    show(view);
    view->renderWithAnswerText("x=1", {});
    EXPECT_TRUE(gui::isShown("cleanButton"));
    // Without text or photos the view offers the button for entering an answer and hides the card.
    view->renderWithAnswerText("", {});
    gui::settle();
    EXPECT_EQ(gui::find("inputAnswerButton")->size(), QSize(347, 90));
    EXPECT_FALSE(gui::isShown("cardView"));

    view->setShowAsReprot(true);
    view->renderWithAnswerText("", {});
    gui::settle();
    // A report states that the answer is missing, and neither button is offered.
    EXPECT_THAT(gui::texts(view), ElementsAre("我的答案", "未作答"));
    EXPECT_EQ(view->answerText(), "未做答");
    EXPECT_FALSE(gui::isShown("inputAnswerButton") || gui::isShown("cleanButton"));
}

TEST_F(ProblemViewsTest, PhotosComeFromTheNetworkOrTheLibraryButNeverFromAPath)
{
    QImage square(40, 40, QImage::Format_RGB32);
    square.fill(Qt::red);
    const QTemporaryDir folder;
    // The file exists and can be read, and its name contains the library's prefix. A view that
    // opened paths, or looked for the prefix anywhere in the address, would show it.
    const QString path = folder.filePath("assets-library:private.png");
    ASSERT_TRUE(square.save(path));
    auto* view = new KWProblemSubjectiveItemView;
    show(view);

    view->renderWithAnswerText("", {graph, photoLibrary::add(square), missing, path, "assets-library://" + path,
                                    "file://" + path, graph + "?assets-library:"});
    // Photos are 329 wide: the 200 × 130 graph becomes 214 high and the square 329. The addresses
    // that give no picture take 90 each.
    EXPECT_THAT(photoHeights(), ElementsAre(214, 329, 90, 90, 90, 90, 90));
    // Only the graph and the missing picture were requested. The last address, with the prefix in
    // its query, was not.
    EXPECT_EQ(service.requests().size(), 2);
}

TEST_F(ProblemViewsTest, ALatePhotoDoesNotReachTheNextAnswer)
{
    auto* view = new KWProblemSubjectiveItemView;
    show(view);
    service.once("/pictures/practice/graph.png").hang();
    view->renderWithAnswerText("", {graph});
    // The first photo must be on its way before the answer changes, or there would be no late
    // arrival to test.
    ASSERT_TRUE(waitUntil([this] { return service.heldCount() == 1; }));

    view->renderWithAnswerText("", {missing});
    service.release();
    // The graph would be 214 high, so a single height of 90 shows that its late arrival was
    // ignored.
    EXPECT_THAT(photoHeights(), ElementsAre(90));
}

TEST_F(ProblemViewsTest, OnlyItsOwnerTurnsThePagerOfSubQuestions)
{
    auto* pager = present(new KWMultiSubItemView(runOf({{.types = {"单选题", "多选题"}}}).problemArr().first()));
    // Taps two options on one page and returns how many stay chosen, 1 for single and 2 for
    // multiple choice. This shows that each page follows the type of its own block.
    const auto chooseTwoOn = [&](int page) {
        auto* options = gui::find<KWPracticeAnswerSelectionView>({}, pager->swipeView->pages()[page]);
        gui::clickText("A: 甲", options);
        gui::clickText("C: 丙", options);
        return options->selections().count(true);
    };

    // A swipe to the left would normally turn the page, but here it must leave the offset at 0.
    gui::drag(pager, {-300, 0});
    EXPECT_EQ(pager->swipeView->contentOffset(), 0);
    EXPECT_EQ(chooseTwoOn(0), 1);
    pager->scrollToPageWithIndex(1);
    EXPECT_EQ(pager->swipeView->contentOffset(), theme::screenWidth);
    EXPECT_EQ(chooseTwoOn(1), 2);
}
