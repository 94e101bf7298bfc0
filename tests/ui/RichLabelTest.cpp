/*
 * Checks how rich text is broken into lines, measured and painted. Layouts are tested directly
 * through their lines and boxes, labels through their height for a width and the pixels they draw.
 */
#include "ui/RichLabel.h"

#include "support/Testing.h"

using testing::ElementsAre;

namespace {

QPixmap block(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(theme::green);
    return pixmap;
}

// At size 10 an ideograph is 10 points wide and a line 12 high.

TEST(RichLabel, WrapsWithSpacingAndIndentsAllButEachParagraphsFirstLine)
{
    const RichText text = RichText().picture(block(4, 4), 16).text("一二三四五六七八\n").gap(20).text("九十");
    const RichTextLayout layout(text, {.size = 10, .lineSpacing = 7, .headIndent = 20}, 50);
    // The first line holds 4 + 16 + 3 x 10 = 50. The next two start at 20 and have room for three
    // ideographs; the new paragraph starts at 0 again.
    EXPECT_THAT(layout.lines(), ElementsAre("\uFFFC一二三", "四五六", "七八", "\uFFFC九十"));
    EXPECT_EQ(layout.size(), QSize(50, 4 * 12 + 3 * 7));
    EXPECT_EQ(layout.boxes()[0], QRectF(0, 4, 20, 4));
    EXPECT_EQ(layout.boxes()[2].left(), 0);
    EXPECT_EQ(RichTextLayout({}, {}, 50).size(), QSize(0, 0));
}

TEST(RichLabel, TallPicturesAndLargeRunsMakeOnlyTheirOwnLineHigher)
{
    RichLabel label({.size = 10},
                    RichText().text("一二").picture(block(30, 40)).text("三四").text("五", theme::accent, 20));
    EXPECT_EQ(label.sizeHint().width(), 90);
    EXPECT_EQ(label.heightForWidth(50), 40 + 24);
    // At 30 wide, 五 with its 20 points no longer fits beside 三四 and gets a line of its own, 24
    // high.
    EXPECT_EQ(label.heightForWidth(30), 12 + 40 + 12 + 24);
    EXPECT_EQ(label.text(), "一二三四五");
}

TEST(RichLabel, RowLimitEndsInAnEllipsisAndDropsThePicturesBeyondIt)
{
    const struct {
        RichText text;
        QStringList lines;
    } cases[] = {
        {RichText().text("一二三四五六七八"), {"一二三四", "五六七八"}},
        {RichText().text("一二三四五六七八九"), {"一二三四", "五六七…"}},
        {RichText().text("一\n二\n三"), {"一", "二…"}},
        {RichText().text("一二三四五六").picture(block(20, 10)).text("七"), {"一二三四", "五六…"}},
    };
    // Eight ideographs fill two rows of 40 exactly; a ninth costs the eighth its place. In the
    // last case the picture would fit after 五六, but the ellipsis would then have no room.
    for (const auto& [text, lines] : cases) {
        const RichTextLayout layout(text, {.size = 10, .maxRows = 2}, 40);
        EXPECT_EQ(layout.lines(), lines);
        EXPECT_EQ(layout.size().height(), 24);
        EXPECT_TRUE(layout.boxes().isEmpty());
    }
}

TEST(RichLabel, DrawsRunsInTheirColoursAtTheAlignedSide)
{
    RichLabel label({.color = theme::blue, .size = 20, .alignment = Qt::AlignRight},
                    RichText().picture(block(10, 10), 10).text("█").text("█", theme::accent));
    label.resize(100, 50);
    const QImage picture = label.grab().toImage();
    // The content is 10 + 10 + 20 + 20 = 60 wide and ends at 100: picture from 40, gap from 50,
    // blocks from 60 and 80.
    EXPECT_EQ(picture.pixelColor(45, 25), theme::green);
    EXPECT_EQ(picture.pixelColor(55, 25), picture.pixelColor(5, 25));
    EXPECT_EQ(picture.pixelColor(70, 25), theme::blue);
    EXPECT_EQ(picture.pixelColor(90, 25), theme::accent);
}

} // namespace
