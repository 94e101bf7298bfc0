/*
 * Checks how a navigation controller moves between screens: the order of the appearance hooks, the
 * deletion of popped screens, and swipes, Escape, the bottom bar and the views laid over the
 * content. Each Screen writes its hooks to a log that the fixture owns, and the tests take or read
 * that log after every move that matters. Tests about what happens during a slide turn Animation
 * on first.
 */
#include "platform/Lifetime.h"
#include "support/gui/WindowTest.h"
#include "ui/KWAlertView.h"
#include "ui/KWToast.h"

using testing::ElementsAre;

namespace {

class Screen : public KWViewController {
public:
    Screen(const QString& title, QStringList& log)
        : KWViewController(title)
        , log(log)
    {
    }

    // Runs inside viewDidLoad, after the log entry, so a test can start another push while this
    // screen is still being pushed. The empty default keeps the call valid for screens that set
    // nothing.
    std::function<void()> whenLoaded = [] {};

protected:
    void viewDidLoad() override
    {
        log << title() + " load";
        whenLoaded();
    }
    void viewWillAppear() override { log << title() + " will appear"; }
    void viewDidAppear() override { log << title() + " did appear"; }
    void viewWillDisappear() override { log << title() + " will disappear"; }
    void viewDidDisappear() override { log << title() + " did disappear"; }

private:
    QStringList& log;
};

/// The log outlives the window, whose screens write to it as it closes.
struct HookLog {
    QStringList log;
};

// Bases are destroyed in reverse order, so HookLog has to come first for the log to live longer
// than the window. It is also built first, which the initializer of root needs.
class NavigationTest : public HookLog, public WindowTest {
protected:
    // The members are initialized before this body runs, so root already exists here. Each test
    // therefore begins with the three entries of A in its log.
    NavigationTest() { navigation = present(new KWNavigationController(root)); }

    // Hands over the entries and leaves the log empty, so that the next check sees only what came
    // after.
    QStringList takeLog() { return std::exchange(log, {}); }

    Screen* root = new Screen("A", log);
};

TEST_F(NavigationTest, PushAndPopCallTheHooksInOrderAndDeleteThePoppedScreen)
{
    EXPECT_THAT(takeLog(), ElementsAre("A load", "A will appear", "A did appear"));
    Animation::setEnabled(true);

    const QPointer pushed = new Screen("B", log);
    root->push(pushed);
    // Only these three hooks run within the push itself; the two that report the end wait for the
    // slide.
    EXPECT_THAT(takeLog(), ElementsAre("A will disappear", "B load", "B will appear"));
    ASSERT_TRUE(waitUntil([&] { return log.size() == 2; }));
    EXPECT_THAT(takeLog(), ElementsAre("A did disappear", "B did appear"));
    EXPECT_EQ(navigation->viewControllerBelow(pushed), root);

    gui::click("backButton");
    // The popped screen is deleted at the end of the slide, and the QPointer becomes null with it.
    ASSERT_TRUE(waitUntil([&] { return pushed.isNull(); }));
    EXPECT_THAT(takeLog(), ElementsAre("B will disappear", "A will appear", "B did disappear", "A did appear"));

    navigation->hide();
    EXPECT_THAT(takeLog(), ElementsAre("A will disappear", "A did disappear"));
}

TEST_F(NavigationTest, ChangesDuringASlideOrFromAHookEndWithOneScreenShown)
{
    Animation::setEnabled(true);
    auto* forwarding = new Screen("B", log);
    // B pushes C from its own load hook, in the middle of the push that brings B in.
    forwarding->whenLoaded = [&] { forwarding->push(new Screen("C", log)); };
    root->push(forwarding);
    EXPECT_EQ(navigation->topViewController()->title(), "C");

    // Cuts the running slide short. The pop that follows finds nothing above the root to remove,
    // and the root must stay.
    navigation->popToRootViewController(false);
    navigation->popViewController();
    gui::settle();
    EXPECT_THAT(navigation->findChildren<KWViewController*>(), ElementsAre(root));
    EXPECT_EQ(root->geometry(), window.rect());
    EXPECT_EQ(log.last(), "A did appear");
}

TEST_F(NavigationTest, ALongSwipePopsAndAShortOneComesBack)
{
    Screen* screen = open(new Screen("B", log));
    // A slow drag of 80 is too short and the screen slides back to 0; the flicks of 150 further
    // down are long enough, provided that the gesture is enabled.
    gui::drag(screen, {80, 0});
    EXPECT_THAT(gui::texts(), ElementsAre("B"));
    EXPECT_EQ(screen->x(), 0);
    EXPECT_EQ(log.last(), "B did appear");

    screen->isBackGestureEnabled = false;
    gui::flick(screen, {150, 0});
    EXPECT_THAT(gui::texts(), ElementsAre("B"));
    screen->isBackGestureEnabled = true;
    gui::flick(screen, {150, 0});
    EXPECT_THAT(gui::texts(), ElementsAre("A"));
}

TEST_F(NavigationTest, EscapeClosesTheFrontLayerFirstAndRespectsAHiddenBackButton)
{
    open(new Screen("B", log))->backButton->hide();
    open(new Screen("C", log));
    showAlert({.text = "提示"});

    // The first Escape closes the alert and the second pops C. The third reaches B, whose back
    // button is hidden, and so must change nothing.
    gui::pressKey(Qt::Key_Escape);
    EXPECT_THAT(gui::texts(), ElementsAre("C"));
    gui::pressKey(Qt::Key_Escape);
    gui::pressKey(Qt::Key_Escape);
    EXPECT_THAT(gui::texts(), ElementsAre("B"));
}

TEST_F(NavigationTest, TheBottomBarBelongsToTheRootScreen)
{
    auto* bar = new View;
    bar->setFixedHeight(49);
    navigation->setBottomBar(bar);
    // The bar of 49 takes its height from the root: 667 - 49 = 618. The pushed screen gets the
    // full 667.
    EXPECT_EQ(root->height(), 618);

    EXPECT_EQ(open(new Screen("B", log))->height(), 667);
    EXPECT_FALSE(bar->isVisible());
    gui::click("backButton");
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry(), QRect(0, 618, 375, 49));
}

TEST_F(NavigationTest, TheLoadingViewBlocksTheContentUntilItsReplyIsDropped)
{
    Screen* screen = open(new Screen("B", log));
    bool tapped = false;
    onTap(screen->contentView, [&] { tapped = true; });
    // Both callbacks are made before the loading view appears and are later dropped without being
    // called, as when a request ends with no reply. Dropping the one tied to the root leaves B
    // loading; only B's own ends it.
    std::function<void()> own = whileAlive(screen, [] {});
    std::function<void()> foreign = whileAlive(root, [] {});
    screen->showLoadingView();
    screen->showLoadingView();

    gui::clickAt(screen->contentView, {20, 20});
    EXPECT_FALSE(tapped);
    abandon([&] { foreign = nullptr; });
    EXPECT_TRUE(gui::isLoading());
    abandon([&] { own = nullptr; });
    EXPECT_FALSE(gui::isLoading());

    screen->showLoadingView();
    screen->showLoadingView();
    // One hide undoes both shows: the calls are not counted.
    screen->hideLoadingView();
    gui::clickAt(screen->contentView, {20, 20});
    EXPECT_TRUE(tapped);
}

TEST_F(NavigationTest, TheKeyboardCannotSubmitAFormAgainWhileItLoads)
{
    Button* button = textButton("提交", theme::title, 15);
    int submissions = 0;
    onTap(button, [&] {
        ++submissions;
        root->showLoadingView();
    });
    fill(root->contentView, button);

    // The first Return submits and brings up the loading view. The second Return, and the one
    // after another Tab, must not reach the button again.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Return})
        gui::pressKey(key);
    EXPECT_EQ(submissions, 1);
}

TEST_F(NavigationTest, ThereIsOneNoDataViewOfEachKindAndTheyCanGo)
{
    root->showNodataWithNoWifi();
    root->showNodataWithNoWifi();
    root->showNodataWith("旧");
    root->showNodataWith("暂无错题");
    // A repeated call adds no second view of its kind, and the newer text replaces the older one.
    // The two kinds can stand side by side, in no fixed order.
    EXPECT_THAT(gui::texts(), testing::UnorderedElementsAre("A", "请检查网络", "暂无错题"));
    root->hideNodata();
    EXPECT_THAT(gui::texts(), ElementsAre("A"));
}

} // namespace
