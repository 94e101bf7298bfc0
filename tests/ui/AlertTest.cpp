#include "support/ManualClock.h"
#include "support/gui/WindowTest.h"
#include "ui/KWEditableAlertView.h"
#include "ui/KWPopUpMenuView.h"
#include "ui/KWProgressAlertView.h"
#include "ui/KWToast.h"
#include "ui/ScrollView.h"

#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AlertTest : public WindowTest {
protected:
    ManualClock clock;
    int confirmed = 0;
};

TEST_F(AlertTest, OnlyTheConfirmButtonRunsTheBlockAndNothingBehindCanBeClicked)
{
    Button* behind = textButton("后面", theme::title, 15);
    show(behind);
    const Alert question{.text = "手机号已被注册", .cancelTitle = "换个号码", .onConfirm = [&] { ++confirmed; }};

    const QPointer alert = showAlert(question);
    EXPECT_THAT(gui::texts(alert), ElementsAre("手机号已被注册", "换个号码", "确定"));
    EXPECT_THROW(gui::click(behind), gui::Failure);
    gui::clickText("换个号码");
    EXPECT_TRUE(alert.isNull());
    showAlert(question);
    gui::pressKey(Qt::Key_Escape);
    EXPECT_EQ(confirmed, 0);

    const QPointer fading = showAlert(question);
    Animation::setEnabled(true);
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
    gui::clickText("我知道了 (0)");
    gui::pressKey(Qt::Key_Escape);
    clock.advance(1s);
    gui::clickText("我知道了");
    EXPECT_THAT(gui::texts(), IsEmpty());
}

TEST_F(AlertTest, ALongTextScrollsAndLeavesTheButtonOnScreen)
{
    KWAlertView* alert = showAlert({.title = "说明", .text = "短"});
    alert->replaceLabelToTextViewWithContent(QString(2000, u'长'));
    gui::settle();
    EXPECT_EQ(gui::find<ScrollView>()->height(), 360);
    EXPECT_GT(gui::find<ScrollView>()->maximumOffset(), 0);
    gui::clickText("确定");
}

TEST_F(AlertTest, AnEditableAlertStaysUntilItsTextIsAccepted)
{
    auto* alert = new KWEditableAlertView("请输入学号", "取消", "绑定");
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
    for (const auto& [fraction, quarters] : {std::pair{0.0, 0}, {0.25, 1}, {7.0, 4}, {qQNaN(), 0}}) {
        alert->setProgress(fraction);
        gui::settle();
        EXPECT_EQ(alert->completeProgressView->width(), alert->totalProgressView->width() * quarters / 4) << fraction;
    }
}

TEST_F(AlertTest, AMenuRunsItsChoiceAndThenItsHideAction)
{
    QStringList log;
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
    gui::clickAt(&window, {100, 100});
    EXPECT_THAT(log, ElementsAre("second", "hidden", "hidden"));
}

TEST_F(AlertTest, AToastReplacesTheLastLetsTapsThroughAndGoesAfterItsDelay)
{
    auto* page = present(new View);
    onTap(page, [&] { ++confirmed; });
    KWToast::showInfo("一");
    KWToast::showError("二", nullptr, 2s);
    gui::click(page);
    EXPECT_EQ(confirmed, 1);

    clock.advance(1999ms);
    EXPECT_THAT(gui::texts(), ElementsAre("二"));
    clock.advance(1ms);
    EXPECT_THAT(gui::texts(), IsEmpty());
    EXPECT_THAT(toasts.texts(), ElementsAre("一", "二"));
}

} // namespace
