/*
 * Checks a table that builds cells only for the rows in view, and whose scrolling, sticky headers,
 * deletion, empty view and capture must agree with that. A section describes its rows by a count
 * and callbacks, and the table asks for a cell when a row comes into view. Positions are read in
 * window coordinates, so they show what the user sees at an offset. The paint counter and the pair
 * of images serve the test that tells moved pixels from painted ones.
 */
#include "support/gui/WindowTest.h"
#include "ui/Capture.h"
#include "ui/KWTableView.h"
#include "ui/KWTextField.h"

#include <QBackingStore>

using testing::ElementsAre;

namespace {

class TableViewTest : public WindowTest {
protected:
    int topOf(const QString& text) { return gui::findText(text)->mapTo(&window, QPoint()).y(); }

    KWTableView* table = present(new KWTableView);
};

KWTableViewCell* numbered(int row)
{
    return new KWTableViewCell("第" + QString::number(row));
}

/// 18 points high for each line; every third row has five.
KWTableViewCell* uneven(int row)
{
    // Three successive rows make 90 + 18 + 18 = 126 points, the unit of the heights expected in
    // later tests.
    return cellWith(paragraph(theme::title, 15, QString::number(row) + (row % 3 == 0 ? "\n\n\n\n" : "")));
}

TEST_F(TableViewTest, OnlyTheRowsInViewExist)
{
    int made = 0;
    QList<int> selected;
    table->setSections({{.rowCount = 5000,
                         .cell = [&](int row) { return ++made, numbered(row); },
                         .rowHeight = 50,
                         .didSelect = [&](int row) { selected << row; }}});
    EXPECT_EQ(table->contentLength(), 250000);

    table->scrollToRow(0, 4000);
    // At 50 a row, 667 points show 14 rows: 0 to 13 at first, then 4000 to 4013. None of the rows
    // jumped over is built.
    EXPECT_EQ(made, 14 + 14);
    gui::drag(table, {0, -100});
    gui::clickText("第4003");
    EXPECT_THAT(selected, ElementsAre(4003));
    // 100 points further on, rows 4002 to 4015 are in view, and no others remain as children.
    EXPECT_EQ(table->findChildren<KWTableViewCell*>().size(), 14);
}

/// Counts the paints of every view in the window, by the view.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        // False lets the event go on to its view; true would suppress the painting that is being
        // counted.
        return false;
    }

    std::map<QObject*, int> paints;
};

/// The window's pixels as they are on the screen, and as they are when all of it is drawn afresh.
std::pair<QImage, QImage> shownAndFresh(QWidget* window)
{
    // The backing store holds the pixels as scrolling left them, whereas a grab would draw them
    // anew. The cast below is valid only for an image; for another device two null images are
    // returned, and the caller's check for null fails.
    QPaintDevice* device = window->backingStore()->paintDevice();
    if (device->devType() != QInternal::Image)
        return {};
    const QImage shown = *static_cast<QImage*>(device);
    QImage fresh(shown.size(), shown.format());
    fresh.setDevicePixelRatio(shown.devicePixelRatio());
    fresh.fill(Qt::black);
    window->render(&fresh);
    return {shown, fresh};
}

TEST_F(TableViewTest, ScrollingMovesThePixelsOfAPlainBackgroundAndPaintsOnlyWhatComesIntoView)
{
    struct Case {
        const char* name;
        QColor background;
        qreal cornerRadius = 0;
        qreal border = 0;
        bool movesPixels;
        /// The scroll indicator then shows over the content while it scrolls.
        bool animates = false;
    };
    const Case cases[] = {
        {"opaque", theme::background, 0, 0, true},
        {"opaque, with the indicator showing", theme::background, 0, 0, true, true},
        {"translucent", theme::withAlpha(theme::background, 0.5), 0, 0, false},
        {"rounded", theme::background, 8, 0, false},
        {"bordered", theme::background, 0, 1, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Animation::setEnabled(each.animates);
        auto* list = present(new KWTableView);
        list->setBackgroundColor(each.background);
        list->setCornerRadius(each.cornerRadius);
        list->setAroundBorderWithColor(theme::border, each.border);
        list->setSections({{.rowCount = 100, .cell = numbered, .rowHeight = 50}});
        list->setContentOffset(1);
        gui::settle();
        // What is pending gets painted before the counter exists, so that it counts only what the
        // scroll from 1 to 24 causes.
        window.repaint();
        KWTableViewCell* staying = list->cellForRow(0, 5);

        const PaintCounter counter;
        list->setContentOffset(24);
        gui::settle();
        Animation::setEnabled(false);
        // Row 5, at 250 to 300, is in view throughout. Moving its pixels is right only over an
        // opaque, square, borderless background; otherwise what lies behind, the corners or the
        // border would move along.
        EXPECT_EQ(counter.paints.contains(staying), !each.movesPixels) << "a row that only moves";
        // Row 13 begins at 650, so 18 points of it show at offset 1 and 41 at 24; the new strip
        // has to be painted.
        EXPECT_TRUE(counter.paints.contains(list->cellForRow(0, 13))) << "the row that comes into view";
        const auto [shown, fresh] = shownAndFresh(&window);
        EXPECT_FALSE(shown.isNull());
        EXPECT_TRUE(shown == fresh) << "the screen shows what a fresh drawing shows";
    }
}

TEST_F(TableViewTest, SelfSizingRowsDoNotJumpWhenRowsAboveAreMeasured)
{
    table->setSections({{.rowCount = 900, .cell = uneven}});
    table->scrollToRow(0, 601);
    EXPECT_EQ(topOf("601"), 0);

    gui::drag(table, {0, 300});
    // Rows above 601 are first measured when the drag reveals them, and their real heights must
    // not shift it: it moves by exactly 300, with the 90 of row 600 and the 18 of row 599 above
    // it.
    EXPECT_EQ(topOf("601"), 300);
    EXPECT_EQ(topOf("599"), 300 - 90 - 18);
    table->reloadData();
    EXPECT_EQ(topOf("601"), 300);

    gui::find<Label>({}, table->cellForRow(0, 601))->setText("601\n长");
    gui::settle();
    EXPECT_EQ(topOf("602"), 336);

    table->scrollToRow(0, 899);
    EXPECT_EQ(topOf("899"), 667 - 18);
}

TEST_F(TableViewTest, PlainHeadersStickUntilTheNextPushesThemOut)
{
    const auto section = [](const QString& title) {
        return TableSection{.rowCount = 20,
                            .cell = numbered,
                            .rowHeight = 50,
                            .header = [title] { return label(theme::title, 15, title); },
                            .headerHeight = 30};
    };
    table->setSections({section("语文"), section("数学")});

    table->setContentOffset(500);
    EXPECT_EQ(topOf("语文"), 0);
    // The first section is 30 + 20 x 50 = 1030 long, so at 1020 the second header stands at 10 and
    // pushes the first, 30 high, to -20.
    table->setContentOffset(1020);
    EXPECT_EQ(topOf("语文"), -20);
    EXPECT_EQ(topOf("数学"), 10);
}

TEST_F(TableViewTest, TheEmptyViewShowsOnlyWithoutRows)
{
    EXPECT_THAT(gui::texts(), ElementsAre("暂无数据"));
    table->setBlankType(BlankType::NoNetwork);
    table->setSections({{.rowCount = 0}});
    EXPECT_THAT(gui::texts(), ElementsAre("请检查网络"));
    EXPECT_THAT(gui::pictures(), ElementsAre("illustration_network_none_default"));

    table->setSections({{.rowCount = 1, .cell = numbered}});
    EXPECT_THAT(gui::texts(), ElementsAre("第0"));
}

TEST_F(TableViewTest, ARowIsDeletedBySwipeOrRightClick)
{
    QStringList files{"甲", "乙", "丙"};
    int selections = 0;
    // Needs a named type rather than auto, as the delete handler inside it calls it again.
    // Rebuilding the section after each removal keeps row numbers in step with the list.
    std::function<void()> reload = [&] {
        TableSection section = rowsOf(
            files, [](const QString& name) { return new KWTableViewCell(name); },
            [&](const QString&) { ++selections; });
        section.didDelete = [&](int row) {
            files.removeAt(row);
            reload();
        };
        table->setSections({section});
    };
    reload();

    gui::drag(table->cellForRow(0, 0), {-90, 0});
    gui::clickText("丙");
    EXPECT_FALSE(gui::showsText("删除"));
    EXPECT_EQ(selections, 0) << "the tap only closes the open row";

    gui::drag(table->cellForRow(0, 1), {-90, 0});
    gui::clickText("删除");
    EXPECT_THAT(gui::texts(), ElementsAre("甲", "丙"));

    gui::clickAt(table, {100, 60}, Qt::RightButton);
    gui::clickText("删除");
    EXPECT_THAT(gui::texts(), ElementsAre("甲"));
}

TEST_F(TableViewTest, KeptCellsHoldTheirInputThroughReloadsAndScrolling)
{
    auto* field = new KWTextField;
    table->setSections({table->fixedRows({cellWith(field)}), {.rowCount = 100, .cell = numbered}});
    gui::type(field, "ab");
    table->reloadData();
    // The keys go to whatever has the focus, so the c reaches the field only if the reload kept
    // both the field and its focus.
    gui::typeKeys("c");

    // Looking for the last row scrolls to it, which takes the field out of view without destroying
    // it.
    gui::findText("第99");
    gui::settle();
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(gui::findText("abc"), field);
}

TEST_F(TableViewTest, ATableInsideAPageIsAsHighAsAllItsRows)
{
    auto* inner = new KWTableView(KWTableView::Style::Grouped);
    inner->setScrollEnabled(false);
    inner->setTableHeaderView(box(column({gap(20)})));
    inner->setSections({{.rowCount = 3, .cell = uneven}});
    ScrollView* page = present(scrolling(column({inner, label(theme::title, 15, "结尾")})));
    EXPECT_EQ(topOf("结尾"), 20 + 126 + 15);

    // Ten groups of 126 make 1260: the page around the table has to lay itself out again when the
    // number of rows changes.
    inner->setSections({{.rowCount = 30, .cell = uneven}});
    gui::settle();
    EXPECT_EQ(topOf("结尾"), 20 + 1260 + 15);
    gui::drag(inner->cellForRow(0, 9), {0, -50});
    EXPECT_EQ(page->contentOffset(), 50);
}

TEST_F(TableViewTest, CapturingATableMeasuresAllItsRows)
{
    table->setSections({{.rowCount = 60, .cell = uneven}});
    EXPECT_EQ(KWUtility::captureScrollView(table).deviceIndependentSize(), QSizeF(375, 20 * 126));
    // All 60 rows were measured for the picture, yet afterwards only those that fit in 667 points
    // remain.
    EXPECT_LT(table->visibleCells().size(), 20);
}

} // namespace
