/*
 * Tests what lies over a screen: alerts, menus, toasts, loading overlays and the no-data texts
 * that loading holds back. The tests drive real clicks and keys through the window and read back
 * the texts on show, so they check what a user would see. Time passes only when a test advances
 * the manual clock, which lets countdowns and toast delays be checked to the millisecond. The last
 * two tests follow the no-data texts through overlays and through counted loads.
 */
#include "platform/Lifetime.h"
#include "support/ManualClock.h"
#include "support/gui/WindowTest.h"
#include "ui/KWEditableAlertView.h"
#include "ui/KWPopUpMenuView.h"
#include "ui/KWProgressAlertView.h"
#include "ui/KWTableView.h"
#include "ui/KWToast.h"
#include "ui/Loading.h"
#include "ui/ScrollView.h"
#include "ui/charts/BarChartView.h"

#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class AlertTest : public WindowTest {
protected:
    // Stands in for real time, so a countdown or delay moves only on clock.advance.
    ManualClock clock;
    int confirmed = 0;
};

TEST_F(AlertTest, OnlyTheConfirmButtonRunsTheBlockAndNothingBehindCanBeClicked)
{
    Button* behind = textButton("后面", theme::title, 15);
    show(behind);
    const Alert question{.text = "手机号已被注册", .cancelTitle = "换个号码", .onConfirm = [&] { ++confirmed; }};

    // A QPointer turns null when its object is deleted, which is how the test sees that the alert
    // is really gone and not just hidden.
    const QPointer alert = showAlert(question);
    EXPECT_THAT(gui::texts(alert), ElementsAre("手机号已被注册", "换个号码", "确定"));
    // The click must fail, because the alert lies over the button and would receive it instead.
    EXPECT_THROW(gui::click(behind), gui::Failure);
    gui::clickText("换个号码");
    EXPECT_TRUE(alert.isNull());
    showAlert(question);
    gui::pressKey(Qt::Key_Escape);
    EXPECT_EQ(confirmed, 0);

    const QPointer fading = showAlert(question);
    // With animations on, the alert outlives the first click while it fades. The second press of
    // the double click then lands on a button that is still there and must not run the block
    // again.
    Animation::setEnabled(true);
    // The position is worked out before the click, as the click starts the alert's removal.
    const QPoint button = fading->confirmButton->mapTo(&window, QPoint(5, 5));
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, button);
    ASSERT_TRUE(waitUntil([&] { return fading.isNull(); }));
    EXPECT_EQ(confirmed, 1);
}

TEST_F(AlertTest, TheCountdownHoldsTheAlertUntilItHasPassedZero)
{
    KWAlertView* alert = showAlert({.text = "说明", .confirmTitle = "我知道了"});
    alert->disableInteractiveForSeconds(2);
    EXPECT_EQ(alert->confirmButton->title(), "我知道了 (2)");
    clock.advance(2s);
    // Two seconds bring the count from 2 to 0, but the alert still holds: neither this click nor
    // Escape closes it, or the last click would find nothing. The third second takes the number
    // away and frees the button.
    gui::clickText("我知道了 (0)");
    gui::pressKey(Qt::Key_Escape);
    clock.advance(1s);
    gui::clickText("我知道了");
    EXPECT_THAT(gui::texts(), IsEmpty());
}

TEST_F(AlertTest, ALongTextScrollsAndLeavesTheButtonOnScreen)
{
    KWAlertView* alert = showAlert({.title = "说明", .text = "短"});
    // 2000 characters need far more room than the window has, so the text area stops at 360 and
    // the rest is reached by scrolling.
    alert->replaceLabelToTextViewWithContent(QString(2000, u'长'));
    gui::settle();
    EXPECT_EQ(gui::find<ScrollView>()->height(), 360);
    EXPECT_GT(gui::find<ScrollView>()->maximumOffset(), 0);
    gui::clickText("确定");
}

TEST_F(AlertTest, AnEditableAlertStaysUntilItsTextIsAccepted)
{
    auto* alert = new KWEditableAlertView("请输入学号", "取消", "绑定");
    // Accepts exactly three characters. "12" is refused and the alert stays open; "123" then
    // replaces it, is accepted by Return, and is the only text reported.
    alert->shouldConfirmWithInputText = [](const QString& text) { return text.size() == 3; };
    QStringList answers;
    QObject::connect(alert, &KWEditableAlertView::confirmedWithInputText,
                     [&](const QString& text) { answers << text; });
    alert->show();

    gui::typeKeys("12");
    gui::clickText("绑定");
    gui::type("textField", "123");
    gui::pressKey(Qt::Key_Return);
    EXPECT_THAT(answers, ElementsAre("123"));
    EXPECT_THAT(gui::texts(), IsEmpty());
}

TEST_F(AlertTest, TheProgressBarFillsItsShareOfTheTrack)
{
    auto* alert = new KWProgressAlertView;
    alert->show();
    // A fraction of 0.25 fills one quarter of the track, 7.0 is held to the whole track, and NaN
    // counts as nothing done instead of reaching the layout.
    for (const auto& [fraction, quarters] : {std::pair{0.0, 0}, {0.25, 1}, {7.0, 4}, {qQNaN(), 0}}) {
        alert->setProgress(fraction);
        // The widths are only right after the layout has run.
        gui::settle();
        EXPECT_EQ(alert->completeProgressView->width(), alert->totalProgressView->width() * quarters / 4) << fraction;
    }
}

TEST_F(AlertTest, AMenuRunsItsChoiceAndThenItsHideAction)
{
    QStringList log;
    // Builds a new menu for each showing, as one that has been hidden is not shown again here.
    const auto showMenu = [&] {
        auto* menu = new KWPopUpMenuView;
        menu->secondButton->setTitle("拍照");
        menu->setFirstActionBlock([&] { log << "first"; });
        menu->setSecondActionBlock([&] { log << "second"; });
        menu->setHideActionBlock([&] { log << "hidden"; });
        menu->show();
    };
    showMenu();
    gui::clickText("拍照");
    showMenu();
    // A click beside the menu chooses nothing but still runs the hide action, hence the second
    // "hidden" without a choice before it.
    gui::clickAt(&window, {100, 100});
    EXPECT_THAT(log, ElementsAre("second", "hidden", "hidden"));
}

TEST_F(AlertTest, AToastReplacesTheLastLetsTapsThroughAndGoesAfterItsDelay)
{
    auto* page = present(new View);
    onTap(page, [&] { ++confirmed; });
    KWToast::showInfo("一");
    // The second toast takes the place of the first at once, and its two seconds count from here:
    // it is still there after 1999 ms and gone one millisecond later.
    KWToast::showError("二", nullptr, 2s);
    gui::click(page);
    EXPECT_EQ(confirmed, 1);

    clock.advance(1999ms);
    EXPECT_THAT(gui::texts(), ElementsAre("二"));
    clock.advance(1ms);
    EXPECT_THAT(gui::texts(), IsEmpty());
    // The record holds both toasts, although the first was replaced before its time was up.
    EXPECT_THAT(toasts.texts(), ElementsAre("一", "二"));
}

TEST_F(AlertTest, NothingUnderAProgressOverlaySaysThatItHasNoDataUntilTheOverlayGoes)
{
    auto* screen = open(new KWViewController);
    auto* table = new KWTableView;
    auto* chart = new BarChartView({.noDataText = "还暂没有数据哦!"});
    column(screen->contentView, {withHeight(chart, 150), flex(table)});
    const auto shown = [&] {
        gui::settle();
        QStringList words = gui::texts(screen->contentView);
        // The chart paints its texts itself, so they are not among the labels that gui::texts
        // finds and have to be added.
        for (const ChartText& text : chart->texts())
            words << text.text;
        return words;
    };

    screen->showLoadingView();
    // Set while the overlay is up, this text is kept back and not lost: it appears with the others
    // when the overlay goes.
    screen->showNodataWith("还没有标记过错题哦！");
    EXPECT_THAT(shown(), IsEmpty());
    screen->hideLoadingView();
    EXPECT_THAT(shown(), UnorderedElementsAre("还暂没有数据哦!", "暂无数据", "还没有标记过错题哦！"));

    // An overlay on one part keeps only that part from speaking.
    KWToast::showMessage({}, table);
    // Changing the blank type under the table's own overlay shows nothing yet, while the chart and
    // the screen keep their texts. The new wording appears once that overlay is hidden.
    table->setBlankType(BlankType::NoScoresYet);
    EXPECT_THAT(shown(), UnorderedElementsAre("还暂没有数据哦!", "还没有标记过错题哦！"));
    KWToast::hideHUDForView(table);
    EXPECT_THAT(shown(),
                UnorderedElementsAre("还暂没有数据哦!", "还未发布成绩，考试后可在此处查看", "还没有标记过错题哦！"));
}

TEST_F(AlertTest, AViewWhoseLoadRunsWithoutAnOverlayKeepsItsNoDataTextsUntilTheLastLoadEnds)
{
    auto* screen = open(new KWViewController);
    auto* page = new View;
    auto* table = new KWTableView;
    auto* slot = new View;
    Label* count = label(theme::title, 14);
    count->setText("0", true);
    Label* elsewhere = label(theme::title, 14);
    // Lies outside the page that loads, so its text stays on show throughout.
    elsewhere->setNoDataText("暂无");
    column(page, {count, label(theme::title, 14, "已考科目"), slot, flex(table)});
    column(screen->contentView, {flex(page), elsewhere});
    const auto shown = [&] {
        gui::settle();
        return gui::texts(screen->contentView);
    };

    loading::begin(page);
    // Loads are counted per view: after two begins, the first end changes nothing and only the
    // second lets the no-data texts out.
    loading::begin(page);
    EXPECT_THAT(shown(), ElementsAre("已考科目", "暂无"));
    // A label made while the load runs keeps still too, and one with data of its own speaks.
    Label* later = label(theme::title, 14);
    later->setNoDataText("还没有参加过考试");
    column(slot, {later});
    EXPECT_THAT(shown(), ElementsAre("已考科目", "暂无"));
    count->setText("3");
    EXPECT_THAT(shown(), ElementsAre("3", "已考科目", "暂无"));
    count->setText("0", true);

    loading::end(page);
    EXPECT_THAT(shown(), ElementsAre("已考科目", "暂无"));
    loading::end(page);
    EXPECT_THAT(shown(), ElementsAre("0", "已考科目", "还没有参加过考试", "暂无数据", "暂无"));

    // The loads of a screen end when the replies that it waits for are dropped.
    loading::begin(page);
    EXPECT_THAT(shown(), ElementsAre("已考科目", "暂无"));
    // The reply is bound to the screen and the load to the page inside it. Dropping the reply
    // within abandon ends that load without a call to loading::end.
    std::function<void()> reply = whileAlive(screen, [] {});
    abandon([&] { reply = nullptr; });
    EXPECT_THAT(shown(), ElementsAre("0", "已考科目", "还没有参加过考试", "暂无数据", "暂无"));
}

} // namespace
