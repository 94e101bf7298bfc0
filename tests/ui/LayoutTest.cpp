#include "View/Base/KWGroupStackView.h"
#include "support/gui/WindowTest.h"
#include "ui/Hairline.h"
#include "ui/MKCustomLabel.h"

using testing::ElementsAre;

namespace {

class LayoutTest : public WindowTest {};

View* block(int width, int height)
{
    auto* view = new View;
    // The size is fixed, so the layout under test decides only the position.
    view->setFixedSize(width, height);
    return view;
}

TEST_F(LayoutTest, RowsAndColumnsPlaceViewsByMarginsGapsAndStretch)
{
    View* icon = block(20, 20);
    View* name = block(50, 10);
    View* score = block(30, 10);
    View* line = hairline();
    View* divider = verticalHairline();
    show(column({.margins = {14, 12, 10, 0}, .spacing = 9},
                {row({.spacing = 5}, {icon, gap(8), name, divider, stretch(), score}), line}));

    // The margins run left, top, right, bottom. The gap of 8 replaces the spacing of 5, so the
    // name starts at 14 + 20 + 8 = 42 and the divider at 42 + 50 + 5 = 97. The stretch pushes the
    // score to the right margin: 375 - 10 - 30 = 335. Views 10 high are centred in the row of 20,
    // at 12 + 5 = 17, and the line follows at 12 + 20 + 9 = 41.
    EXPECT_EQ(icon->geometry(), QRect(14, 12, 20, 20));
    EXPECT_EQ(name->geometry(), QRect(42, 17, 50, 10));
    EXPECT_EQ(divider->geometry(), QRect(97, 12, 1, 20));
    EXPECT_EQ(score->geometry(), QRect(335, 17, 30, 10));
    EXPECT_EQ(line->geometry(), QRect(14, 41, 351, 1));

    icon->hide();
    divider->hide();
    gui::settle();
    // Without the icon and the divider the row is only 10 high: 12 + 10 + 9 = 31.
    EXPECT_EQ(line->y(), 31);
    delete name;
    score->hide();
    gui::settle();
    EXPECT_EQ(line->y(), 12) << "a group with nothing to show takes no spacing";
}

TEST_F(LayoutTest, WrappedTextGrowsEveryViewAroundIt)
{
    // 375 - 2 * 20 - 35 leaves 300 points: twenty characters of 15 points to a line of 18.
    Label* text = paragraph(theme::body, 15, QString(20, u'分'), 4);
    View* below = block(10, 10);
    View* card = box(row({block(35, 5), box(column({box(text)}))}));
    show(column({padded(card, {20, 0, 20, 0}), below}));
    EXPECT_EQ(below->y(), 18);

    text->setText(QString(41, u'分'));
    gui::settle();
    // Forty-one characters take lines of 20, 20 and 1. The last argument of paragraph adds 4
    // between lines, which makes 62, and the view below moves from 18 to 62.
    EXPECT_EQ(text->size(), QSize(300, 3 * 18 + 2 * 4));
    EXPECT_EQ(below->y(), 62);
}

TEST_F(LayoutTest, ANarrowRowShortensItsLongestLabel)
{
    Label* name = label(theme::title, 15, QString(40, u'考'));
    Label* score = label(theme::accent, 15, "满分");
    show(row({name, stretch(), score}));

    EXPECT_EQ(score->geometry(), QRect(345, 0, 30, 18));
    // The score takes 30 and leaves 345. Twenty-two characters fill 330 of that and the ellipsis
    // fits in the last 15; a 23rd character would leave it no room.
    EXPECT_THAT(name->visibleLines(), ElementsAre(QString(22, u'考') + "…"));
}

TEST_F(LayoutTest, PinnedViewsFollowTheEdgesWithoutSizingTheirHost)
{
    View* corner = block(10, 300);
    View* middle = block(15, 20);
    auto* band = new View;
    View* host = box(block(1, 100));
    pin(host, corner, {.top = 3, .right = 5});
    pin(host, middle, {.offset = {0, -30}});
    pin(host, withHeight(band, 8), {.left = 14, .right = 11, .bottom = 2});
    show(host);

    // The corner view is 300 high, yet the host keeps the height of its own content. A view pinned
    // without edges is centred and then shifted: (375 - 15) / 2 = 180, and (100 - 20) / 2 - 30 =
    // 10. The band pinned left and right gets its width from both: 375 - 14 - 11 = 350.
    EXPECT_EQ(host->height(), 100);
    EXPECT_EQ(corner->pos(), QPoint(360, 3));
    EXPECT_EQ(middle->pos(), QPoint(180, 10));
    EXPECT_EQ(band->geometry(), QRect(14, 90, 350, 8));
}

TEST_F(LayoutTest, AViewHiddenOnPurposeIsLaidOutWhenItIsShown)
{
    Label* title = label(theme::title, 15, "成绩");
    Label* hint = label(theme::title, 17, "暂无数据");
    auto* panel = new View;
    column(panel, {.margins = {0, 4, 0, 0}}, {hint});
    panel->hide();
    auto* host = new View;
    host->resize(200, 100);
    column(host, {title, panel});
    const QRect untouched = hint->geometry();

    layoutIfNeeded(host);
    EXPECT_EQ(title->geometry(), QRect(0, 0, 200, 18));
    EXPECT_EQ(hint->geometry(), untouched) << "nothing in a hidden view is measured";

    // Presenting widens the host from 200 to 375, and the panel, once shown, must be laid out for
    // the new width.
    present(host);
    panel->show();
    gui::settle();
    EXPECT_EQ(panel->geometry(), QRect(0, 18, 375, 4 + 21));
    EXPECT_EQ(hint->geometry(), QRect(0, 4, 375, 21));
}

TEST_F(LayoutTest, AGridKeepsItsColumnsInAShortRowAndDeletesReplacedViews)
{
    auto* grid = new KWGroupStackView(3, 15, 10);
    grid->topMargin = 5;
    const auto tile = [] { return label(theme::title, 15, "语文"); };
    const QPointer<QWidget> replaced = tile();
    grid->setContainViews({replaced});
    show(grid);
    grid->setContainViews({tile(), tile(), tile(), tile()});
    gui::settle();

    // The grid has deleted the view it was given before, which the QPointer shows by becoming
    // null.
    EXPECT_TRUE(replaced.isNull());
    // Three columns with two gaps of 15 are (375 - 30) / 3 = 115 wide, so the third starts at 2 *
    // 130 = 260. The fourth tile stands alone in its row and keeps that width, at 5 + 18 + 10 =
    // 33.
    EXPECT_EQ(grid->containViews()[2]->geometry(), QRect(260, 5, 115, 18));
    EXPECT_EQ(grid->containViews()[3]->geometry(), QRect(0, 33, 115, 18));
    EXPECT_EQ(grid->height(), 51);
}

TEST_F(LayoutTest, LabelsKeepToTheirLineLimitInsetsAndShrinking)
{
    auto* limited = new MKCustomLabel({10, 2, 5, 3}, theme::title, 15, "<b>一二三四五六七八九十一二三四五六");
    limited->setNumberOfLines(2);
    Label* shrinking = label(theme::title, 20, "一二三四五");
    shrinking->setAdjustsFontSizeToFitWidth(true);
    show(column({withWidth(limited, 15 + 75), withWidth(shrinking, 60)}));

    // The insets take 10 + 5 of the width and 2 + 3 of the height, which leaves 75 for the text.
    // The tag is shown as plain characters, not read as markup. The other label's five characters
    // would need 100 at size 20 and must shrink to fit 60 on one line.
    EXPECT_EQ(limited->height(), 2 + 36 + 3);
    EXPECT_THAT(limited->visibleLines(), ElementsAre("<b>一二三", "四五六七…"));
    EXPECT_THAT(shrinking->visibleLines(), ElementsAre("一二三四五"));
}

TEST_F(LayoutTest, EdgeLinesAreInsetAndClippedCornersShowWhatLiesBehind)
{
    auto* lined = new View(Qt::white);
    lined->setBottomLineWithColor(Qt::red, 0.5, 14, 0);
    View* card = box(new View(Qt::blue), Qt::white, 10);
    card->setClipsToBounds(true);
    present(box(column({withHeight(lined, 10), withHeight(card, 40)}), Qt::green));
    const QImage picture = window.grab().toImage();

    // The line is inset by 14 on the left only, so it starts at pixel 14 and runs to the last one,
    // 374. Though 0.5 thick, it colours the whole bottom pixel row. The card starts at row 10,
    // where its rounded corner lets the green behind show through.
    EXPECT_EQ(picture.pixelColor(13, 9), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(14, 9), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(374, 9), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(0, 10), QColor(Qt::green));
    EXPECT_EQ(picture.pixelColor(20, 10), QColor(Qt::blue));
}

} // namespace
