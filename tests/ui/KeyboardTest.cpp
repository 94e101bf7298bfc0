/*
 * Drives the running app mostly with key presses and checks where the focus, the scroll offset and
 * the selection end up. The parameterised suite runs each of its tests once for every route of
 * screensWithKeys: it signs in, opens the route's screen and skips the test where the screen has
 * nothing of the kind in question. Helpers search the front layer for widgets in sight, because
 * the widget tree also holds hidden and scrolled-away ones. The plain fixture at the end walks
 * fixed paths through pagers, forms and alerts, where the expected texts are known. Where a key
 * starts a change that takes time, settle or waitUntil comes before the result is read.
 */
#include "support/gui/AppTest.h"
#include "support/gui/MainScreens.h"

#include "demo/SampleAccounts.h"

#include "launch/KWTabBarController.h"
#include "launch/KWTutorialView.h"
#include "score/view/KWScoreQueryDetailCell.h"
#include "ui/Ancestors.h"
#include "ui/KWAlertView.h"
#include "ui/KWEditableAlertView.h"
#include "ui/KWTableViewCell.h"
#include "ui/Pager.h"
#include "ui/SegmentedControl.h"
#include "ui/TextField.h"

using namespace testing;

namespace {

/// The list that a parent reads on the screen: the largest upright scroll view in sight that has more than it shows.
ScrollView* pageOf(QWidget* screen)
{
    // Cuts the view's rectangle, in the screen's coordinates, by each ancestor below the screen. A
    // view of 300 by 400 in a parent that shows only 100 of its height counts 30000, not 120000,
    // so a long list nested in a small frame does not win by its full size.
    const auto area = [screen](const ScrollView* view) {
        QRect shown(view->mapTo(screen, QPoint()), view->size());
        for (const QWidget* outer = view->parentWidget(); outer != screen; outer = outer->parentWidget())
            shown &= QRect(outer->mapTo(screen, QPoint()), outer->size());
        return shown.isEmpty() ? 0 : shown.width() * shown.height();
    };
    ScrollView* page = nullptr;
    for (ScrollView* view : screen->findChildren<ScrollView*>()) {
        // The null test on page comes before area(page), which would dereference it. Of two
        // equally large views the first one found stays, and with no candidate the result is null,
        // which the caller takes as a reason to skip.
        if (view->isVisible() && view->orientation() == Qt::Vertical && view->isScrollEnabled() &&
            view->maximumOffset() > 0 && area(view) > 0 && (!page || area(view) > area(page)))
            page = view;
    }
    return page;
}

class KeysOfEveryPage : public AppTest, public WithParamInterface<mainScreens::Route> {
protected:
    // Reads the tab bar controller at the moment of the call, so the app has to be launched first.
    // A route knows nothing of the fixture and gets settle as a callback to wait with.
    mainScreens::Driver driver()
    {
        return {app->controller.tabBarController(), [this] { settle(); }};
    }

    /// Signs in, opens the route's screen and gives the layer in front.
    QWidget* openScreen()
    {
        launchSignedIn();
        GetParam().before(driver());
        GetParam().tap(driver());
        settle();
        // Read last, after settling, because the tap may have put another layer in front.
        return app->window.frontView();
    }
};

TEST_P(KeysOfEveryPage, ScrollItsListAsOnADesktop)
{
    launchSignedIn();
    GetParam().before(driver());
    GetParam().tap(driver());
    settle();
    ScrollView* page = pageOf(app->window.frontView());
    if (!page)
        GTEST_SKIP() << "nothing to scroll";
    // Every row is built and its pictures have come, so that the end stays where it is.
    page->whileUnrolled([] {});
    settle();
    // A page key moves by the height less 40, so that a strip of the old content stays in sight: a
    // list 600 high moves by 560.
    const int pageLength = page->height() - 40;
    const auto offsetAfter = [&](Qt::Key key) {
        gui::pressKey(key);
        settle();
        return page->contentOffset();
    };

    EXPECT_EQ(offsetAfter(Qt::Key_Home), 0) << "a tap may have scrolled it on the way";
    // A list may have less than one step to scroll. With a maximum offset of 25, Down stops at 25
    // instead of 40, and Up still comes back to 0. The same limit holds for PageDown below.
    EXPECT_EQ(offsetAfter(Qt::Key_Down), std::min(40, page->maximumOffset()));
    EXPECT_EQ(offsetAfter(Qt::Key_Up), 0);
    EXPECT_EQ(offsetAfter(Qt::Key_PageDown), std::min(pageLength, page->maximumOffset()));
    EXPECT_EQ(offsetAfter(Qt::Key_PageUp), 0);
    const int atEnd = offsetAfter(Qt::Key_End);
    EXPECT_EQ(atEnd, page->maximumOffset());
    EXPECT_EQ(offsetAfter(Qt::Key_Down), atEnd) << "nothing lies beyond the end";
    EXPECT_EQ(offsetAfter(Qt::Key_Home), 0);
}

/// The rows in sight that open something when tapped.
QList<KWTableViewCell*> openingRows(QWidget* layer)
{
    QList<KWTableViewCell*> rows = layer->findChildren<KWTableViewCell*>();
    // A row that is scrolled away still counts as visible in Qt, so its visible region is tested
    // as well. Only a recognizer that is a direct child counts: one that belongs to a button
    // inside the row does not make the row itself open anything.
    rows.removeIf([](KWTableViewCell* row) {
        const auto* tap = row->findChild<TapRecognizer*>(QString(), Qt::FindDirectChildrenOnly);
        return !row->isVisible() || row->visibleRegion().isEmpty() || !tap || !tap->action;
    });
    return rows;
}

TEST_P(KeysOfEveryPage, ReachEveryListsRowsWithTabAndTheArrowsAndOpenThemWithEnter)
{
    QWidget* layer = openScreen();
    const QList<KWTableViewCell*> rows = openingRows(layer);
    if (rows.isEmpty())
        GTEST_SKIP() << "no row here opens anything";
    // Tab goes round every stop of the screen; a row is among them.
    KWTableViewCell* reached = nullptr;
    // The limit ends the loop on a screen where the focus goes round without touching a row. The
    // cast gives null both for another kind of widget and for no focus at all, so those stops are
    // passed over.
    for (int stop = 0; stop < 60 && !reached; ++stop) {
        gui::pressKey(Qt::Key_Tab);
        reached = qobject_cast<KWTableViewCell*>(QApplication::focusWidget());
    }
    ASSERT_NE(reached, nullptr) << "Tab never reaches a row";
    EXPECT_FALSE(reached->visibleRegion().isEmpty()) << "the focused row is in sight";
    // The row is pictured with the focus and again without it. One pixel is compared, one in from
    // the left edge and halfway down, which a ring along the border has to colour.
    const QImage focused = reached->grab().toImage();
    reached->clearFocus();
    EXPECT_NE(focused.pixelColor(1, reached->height() / 2),
              reached->grab().toImage().pixelColor(1, reached->height() / 2))
        << "the focus shows as a ring";
    // Gives back the focus that the comparison took away, with the reason that a Tab press would
    // give, so that the arrows and Return below start from this row.
    reached->setFocus(Qt::TabFocusReason);
    // The rows are looked up again because tabbing may have scrolled others into sight. With a
    // single row Down has nowhere to go. Starting on row 0 the three keys lead to rows 1, 0 and 1,
    // which ends one row further on.
    if (openingRows(layer).size() > 1) {
        QWidget* before = QApplication::focusWidget();
        gui::pressKey(Qt::Key_Down);
        gui::pressKey(Qt::Key_Up);
        gui::pressKey(Qt::Key_Down);
        EXPECT_NE(QApplication::focusWidget(), before) << "Down goes on to the next row";
        reached = qobject_cast<KWTableViewCell*>(QApplication::focusWidget());
        // The recognizer of this row is needed next, so a focus that has left the rows must end
        // the test here.
        ASSERT_NE(reached, nullptr);
    }
    bool opened = false;
    // Connected only now, so that just the Return below can set the flag.
    QObject::connect(TapRecognizer::of(reached), &TapRecognizer::tapped, [&] { opened = true; });
    gui::pressKey(Qt::Key_Return);
    EXPECT_TRUE(opened);
}

/// The arrow buttons of a page view in sight, by their artwork: the one that points left and the one that points right.
std::pair<Button*, Button*> arrowsOf(QWidget* layer)
{
    // Both sides start as null, and a side without a button in sight stays null. The first match
    // on each side is kept.
    std::pair<Button*, Button*> arrows{};
    for (Button* button : layer->findChildren<Button*>()) {
        const QString picture = button->imageView->image().name();
        if (!button->isVisible() || button->visibleRegion().isEmpty())
            continue;
        if (picture.contains("_left_") && !arrows.first)
            arrows.first = button;
        if (picture.contains("_right_") && !arrows.second)
            arrows.second = button;
    }
    return arrows;
}

TEST_P(KeysOfEveryPage, TurnEveryPageViewWithArrowButtonsOnLeftAndRight)
{
    QWidget* layer = openScreen();
    // A page view further down the screen comes into sight as the page scrolls.
    auto [left, right] = arrowsOf(layer);
    // Scrolls down a page at a time until both arrows are in sight. A screen without a page view
    // uses up its 40 steps and is then skipped.
    for (int step = 0; step < 40 && !(left && right); ++step) {
        gui::pressKey(Qt::Key_PageDown);
        std::tie(left, right) = arrowsOf(layer);
    }
    // On the first page a disabled right arrow means that there is no second page, so nothing
    // could be turned.
    if (!left || !right || !right->isEnabled())
        GTEST_SKIP() << "no page view with more than one page";
    ASSERT_FALSE(left->isEnabled()) << "it starts on its first page";
    int turns = 0;
    // Counts the turns, so that the way back takes as many. With four pages Right is pressed three
    // times and the left arrow must be enabled after each; three Lefts then disable it again. The
    // limit of 50 stops a right arrow that never gets disabled.
    while (right->isEnabled() && turns < 50) {
        gui::pressKey(Qt::Key_Right);
        ++turns;
        EXPECT_TRUE(left->isEnabled()) << "after " << turns << " turns";
    }
    EXPECT_FALSE(right->isEnabled()) << "Right reaches the last page";
    for (int back = 0; back < turns; ++back)
        gui::pressKey(Qt::Key_Left);
    EXPECT_FALSE(left->isEnabled()) << "Left comes back to the first";
    EXPECT_TRUE(right->isEnabled());
}

/// Presses Tab until the focus lands on a view that the test looks for, or it has gone round every stop.
template<class T>
T* tabTo(const std::function<bool(const T*)>& sought)
{
    for (int stop = 0; stop < 80; ++stop) {
        gui::pressKey(Qt::Key_Tab);
        if (auto* reached = qobject_cast<T*>(QApplication::focusWidget()); reached && sought(reached))
            return reached;
    }
    return nullptr;
}

TEST_P(KeysOfEveryPage, ChooseEverySegmentWithTabAndTheArrows)
{
    QWidget* layer = openScreen();
    QList<SegmentedControl*> controls = layer->findChildren<SegmentedControl*>();
    // A control with a single title is left out, since the arrows could choose nothing else in it.
    // The sums below rely on there being at least two.
    controls.removeIf([](const SegmentedControl* control) {
        return !control->isVisible() || control->visibleRegion().isEmpty() || control->titles().size() < 2;
    });
    if (controls.isEmpty())
        GTEST_SKIP() << "no segments to choose from";
    for (SegmentedControl* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        // Compares addresses, so that another segmented control met on the way is passed over.
        ASSERT_EQ(tabTo<SegmentedControl>([control](const SegmentedControl* found) { return found == control; }),
                  control)
            << "Tab never reaches the segments";
        const int first = control->selectedIndex();
        const QImage focused = control->grab().toImage();
        control->clearFocus();
        EXPECT_NE(focused, control->grab().toImage()) << "the focus shows as a ring";
        control->setFocus(Qt::TabFocusReason);

        QList<int> chosen;
        QObject::connect(control, &SegmentedControl::indexChanged, layer, [&chosen](int index) { chosen << index; });
        const auto after = [&](Qt::Key key) {
            gui::pressKey(key);
            settle();
            return control->selectedIndex();
        };
        // The test steps to a neighbour and back, whichever side has one. With three titles and
        // index 1 selected it goes Right to 2 and Left to 1; with index 2 selected it goes Left to
        // 1 and Right to 2. Having two titles or more keeps first - 1 from falling below 0.
        const int last = int(control->titles().size()) - 1;
        const int toward = first < last ? first + 1 : first - 1;
        const Qt::Key forth = first < last ? Qt::Key_Right : Qt::Key_Left;
        const Qt::Key back = first < last ? Qt::Key_Left : Qt::Key_Right;
        EXPECT_EQ(after(forth), toward);
        EXPECT_EQ(after(back), first);
        // Comparing the whole list also shows that each key reported its change exactly once.
        EXPECT_EQ(chosen, (QList<int>{toward, first})) << "as a tap on the segment would";
        // At the end the selection stays, and nothing else is chosen.
        while (control->selectedIndex() < last)
            after(Qt::Key_Right);
        // The steps to the end were reported too, so the list is emptied before the one key that
        // must report nothing.
        chosen.clear();
        EXPECT_EQ(after(Qt::Key_Right), last);
        EXPECT_TRUE(chosen.isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), control) << "the focus stays on the segments";
    }
}

TEST_P(KeysOfEveryPage, TabVisitsOnlyThePageThatAPagerShows)
{
    QWidget* layer = openScreen();
    QList<Pager*> pagers = layer->findChildren<Pager*>();
    pagers.removeIf([](const Pager* pager) {
        // Its pages cover it, so that its own region in sight is empty.
        return !pager->isVisible() || pager->pages().size() < 2;
    });
    if (pagers.isEmpty())
        GTEST_SKIP() << "no pager";
    // Page 2 of a pager 375 wide rests at offset 750. Any other offset means that the strip stands
    // between two pages, or on a page other than the one the pager calls current.
    const auto restsOnItsPage = [](const Pager* pager) {
        return pager->contentOffset() == pager->currentPage() * pager->width();
    };
    // All 80 stops are walked with no early end, because a single stop on a page out of sight is
    // enough to fail.
    for (int stop = 0; stop < 80; ++stop) {
        gui::pressKey(Qt::Key_Tab);
        settle();
        const QWidget* focus = QApplication::focusWidget();
        for (const Pager* pager : pagers) {
            ASSERT_TRUE(restsOnItsPage(pager))
                << "after " << stop + 1 << " stops, on " << (focus ? focus->metaObject()->className() : "nothing");
            // A focus outside this pager, or none, says nothing about its pages; the offset has
            // been checked in either case.
            if (focus && pager->isAncestorOf(focus)) {
                EXPECT_TRUE(pager->pages().at(pager->currentPage())->isAncestorOf(focus));
            }
        }
    }
}

/// The views in sight that a tap opens, explains or chooses something with, other than a backdrop as large as the
/// layer and the parts of a control that takes the focus as a whole.
QWidgetList tapTargets(QWidget* layer)
{
    QWidgetList targets = layer->findChildren<QWidget*>();
    // The null test comes first, since the action is read through the pointer. Disabled views drop
    // out too. What lies inside a segmented control or a text field is left out, because the
    // control around it is the stop that Tab visits.
    targets.removeIf([layer](const QWidget* view) {
        const auto* tap = view->findChild<TapRecognizer*>(QString(), Qt::FindDirectChildrenOnly);
        return !tap || !tap->action || !view->isVisible() || !view->isEnabled() || view->visibleRegion().isEmpty() ||
               view->size() == layer->size() || qobject_cast<const TextField*>(view) ||
               enclosing<SegmentedControl>(view) || enclosing<TextField>(view);
    });
    return targets;
}

TEST_P(KeysOfEveryPage, ReachEveryTapTargetWithTabAndPressItWithEnter)
{
    QWidget* layer = openScreen();
    const QWidgetList targets = tapTargets(layer);
    if (targets.isEmpty())
        GTEST_SKIP() << "nothing to tap";
    QSet<const QWidget*> reached;
    // A target visited twice is in the set once, so equal sizes mean that every target has been
    // reached and the round can end early.
    for (int stop = 0; stop < 120 && reached.size() < targets.size(); ++stop) {
        gui::pressKey(Qt::Key_Tab);
        if (targets.contains(QApplication::focusWidget()))
            reached.insert(QApplication::focusWidget());
    }
    // Each target is checked on its own, under its class and text, so that one run names all those
    // that Tab misses.
    for (QWidget* target : targets) {
        SCOPED_TRACE(QString("%1 \"%2\"").arg(target->metaObject()->className(), gui::textOf(target)).toStdString());
        EXPECT_TRUE(reached.contains(target)) << "Tab never reaches it";
    }
    // The first one reached shows its ring, and Enter taps it.
    const auto first = std::ranges::find_if(targets, [&reached](QWidget* target) { return reached.contains(target); });
    // With nothing reached, the loop above has already recorded the failures and there is no
    // target to press.
    if (first == targets.end())
        return;
    QWidget* target = *first;
    target->setFocus(Qt::TabFocusReason);
    settle();
    const QImage focused = target->grab().toImage();
    target->clearFocus();
    settle();
    EXPECT_NE(focused, target->grab().toImage()) << "the focus shows as a ring";
    // Clearing the focus for the second picture would leave Return without a receiver.
    target->setFocus(Qt::TabFocusReason);
    bool tapped = false;
    QObject::connect(TapRecognizer::of(target), &TapRecognizer::tapped, [&tapped] { tapped = true; });
    gui::pressKey(Qt::Key_Return);
    EXPECT_TRUE(tapped);
}

/// The main screens, and the practice's analyses, which a report opens.
QList<mainScreens::Route> screensWithKeys()
{
    QList<mainScreens::Route> screens = mainScreens::routes() + mainScreens::deeperRoutes();
    const auto report = std::ranges::find(screens, QString("practice_report"), &mainScreens::Route::name);
    for (const char* analysis : {"错题解析", "全部解析"}) {
        // One side of the comparison is a QString so that the characters are compared; two plain
        // literals would be compared by address. The names come out as practice_report_wrong and
        // practice_report_all.
        screens.append({QString("practice_report_") + (analysis == QString("错题解析") ? "wrong" : "all"),
                        [report = *report](const mainScreens::Driver& driver) {
                            report.before(driver);
                            report.tap(driver);
                            // The report has to be up before the tap step looks for the analysis
                            // by its text.
                            driver.settle();
                        },
                        [analysis](const mainScreens::Driver&) { gui::clickText(analysis); }});
    }
    return screens;
}

// GoogleTest accepts only letters, digits and underscores in these names, and no two may be the
// same, so a route's name has to keep to that.
INSTANTIATE_TEST_SUITE_P(, KeysOfEveryPage, ValuesIn(screensWithKeys()),
                         [](const auto& info) { return info.param.name.toStdString(); });

using Keys = AppTest;

/// The page a pager shows, read as its parent sees it.
struct PagerCase {
    const char* name;
    std::function<void()> open;
    std::function<QString()> shownPage;
    // What shownPage gives on each page, in order. At least two entries are needed, because the
    // test reads the last but one.
    QStringList pages;
};

QString selectedSegment(const QString& name)
{
    const auto* segments = gui::find<SegmentedControl>(name);
    return segments->titles().at(segments->selectedIndex());
}

TEST_F(Keys, LeftAndRightTurnEveryPager)
{
    // The first two tutorial pages carry the same button text, so a single turn does not show
    // there. The third text must come after exactly two Rights, which a key without effect would
    // spoil.
    const QList<PagerCase> pagers{
        {"tutorial",
         [this] {
             // Set before launch, so that the app starts with the tutorial.
             showsTutorial = true;
             launch();
         },
         [] { return gui::textOf(gui::find("nextButton", gui::find<KWTutorialView>())); },
         {"下一页", "下一页", "立即体验"}},
        {"study guide",
         [this] {
             launchSignedIn();
             gui::clickText("学习指导");
         },
         [] { return selectedSegment("segControl"); },
         {"错题本", "试题解析"}},
        {"x archive",
         [this] {
             launchSignedIn();
             gui::clickText("更多考试动态");
             settle();
             gui::clickText("查看成绩单");
             settle();
             gui::clickText("X档案");
             settle();
             // Alerts may follow one another, and one left in front would stand between the keys
             // and the pager. Confirming goes on until none is shown.
             while (gui::isShown<KWAlertView>())
                 confirmAlert();
         },
         [] { return selectedSegment("segmentedControl"); },
         {"模拟成绩", "班级穿越"}},
    };
    for (const PagerCase& pager : pagers) {
        SCOPED_TRACE(pager.name);
        pager.open();
        settle();
        const auto after = [&](Qt::Key key) {
            gui::pressKey(key);
            settle();
            return pager.shownPage();
        };
        // Ends the test if the pager starts elsewhere, since each later text is counted from the
        // first page.
        ASSERT_EQ(pager.shownPage(), pager.pages.first());
        QStringList forth{pager.shownPage()};
        for (int turn = 1; turn < pager.pages.size(); ++turn)
            forth << after(Qt::Key_Right);
        EXPECT_EQ(forth, pager.pages);
        EXPECT_EQ(after(Qt::Key_Right), pager.pages.last()) << "the last page stays";
        EXPECT_EQ(after(Qt::Key_Left), pager.pages.at(pager.pages.size() - 2));
        EXPECT_EQ(after(Qt::Key_Home), pager.pages.at(pager.pages.size() - 2)) << "Home is no turn";
        // Ends the app, so that the next case starts with a launch of its own.
        quit();
    }
}

/// The text fields in sight in the front layer, in the order Tab visits them.
QList<TextField*> fieldsOf(QWidget* layer)
{
    QList<TextField*> fields = layer->findChildren<TextField*>();
    fields.removeIf([](TextField* field) { return !field->isVisible() || field->visibleRegion().isEmpty(); });
    // Sorts by the height of the centre and then from left to right. Centres at (100, 200), (300,
    // 200) and (50, 260) keep that order, although the last lies furthest to the left. Measuring
    // in the layer's coordinates makes fields of different parents comparable.
    std::ranges::stable_sort(fields, {}, [layer](const TextField* field) {
        const QPoint centre = field->mapTo(layer, field->rect().center());
        return std::pair(centre.y(), centre.x());
    });
    return fields;
}

TEST_F(Keys, EnterGoesThroughEveryFormsFieldsAndSubmitsFromTheLast)
{
    // Nothing is opened here: the returned function does that when the loop below calls it. It
    // keeps copies of what it needs.
    const auto openSettings = [this](const char* item) {
        return [this, item] {
            launchSignedIn();
            gui::click("meTab");
            settle();
            gui::click("avatarButton");
            settle();
            gui::clickText(item);
        };
    };
    const auto openChildren = [this](const std::function<void()>& then,
                                     const demo::Login& login = demo::sample::parent) {
        // Captures then and login by value, because the returned function runs after this call has
        // ended and its reference parameters may have been bound to temporaries.
        return [this, then, login] {
            launchSignedIn(login);
            gui::click("meTab");
            settle();
            gui::clickText("添加/切换");
            settle();
            then();
        };
    };
    const struct {
        const char* name;
        std::function<void()> open;
    } forms[]{
        {"login", [this] { launch(); }},
        {"password change", openSettings("修改密码")},
        {"binding a child", openChildren([] { gui::click("addButton"); }, demo::sample::otherParent)},
        {"student number", openChildren([] { gui::clickText("新增学号"); })},
        {"test ticket", openChildren([] { gui::clickText("新增准考证号"); })},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        form.open();
        settle();
        QWidget* layer = app->window.frontView();
        const QList<TextField*> fields = fieldsOf(layer);
        ASSERT_FALSE(fields.isEmpty());
        // Only the first field gets the focus by hand. With three fields, two Returns must lead to
        // the second and the third; with a single field the loop is empty and the first Return
        // already submits.
        fields.first()->setFocus();
        for (TextField* field : fields.mid(1)) {
            gui::pressKey(Qt::Key_Return);
            EXPECT_TRUE(field->isEditing()) << qPrintable(field->placeholder());
        }
        // The form's one submit button is pressed, and only it.
        QStringList pressed;
        // Connected after the walk through the fields, so that only the final Return is counted.
        // Every button of the layer is watched, which shows a second one being pressed along with
        // the right one.
        for (Button* button : layer->findChildren<Button*>())
            QObject::connect(button, &Button::clicked, button, [&pressed, button] { pressed << button->title(); });
        gui::pressKey(Qt::Key_Return);
        // Has to hold before the first title is read, since the list could be empty.
        ASSERT_EQ(pressed.size(), 1);
        const QStringList submits{"登录", "确认", "确定", "下一步", "绑定", "添加"};
        EXPECT_TRUE(std::ranges::any_of(submits, [&](const QString& word) { return pressed.first().startsWith(word); }))
            << qPrintable(pressed.first());
        // Submitting may raise alerts; they are answered before the app is ended.
        while (gui::isShown<KWAlertView>())
            confirmAlert();
        quit();
    }
}

TEST_F(Keys, AnAlertAnswersEnterAndEscapeWhereverTheFocusIsAndGivesTheFocusBack)
{
    launch();
    // Despite its name this is the password field. It is kept for the whole test as the place to
    // which the focus must return after each alert.
    auto* screen = gui::find<TextField>("passwordTextField");
    gui::pressKey(Qt::Key_Tab);
    gui::typeKeys(demo::sample::parent.name);
    gui::pressKey(Qt::Key_Return);
    ASSERT_TRUE(screen->isEditing()) << "Enter in the login name goes on to the password";
    gui::typeKeys("wrong");
    gui::pressKey(Qt::Key_Return);
    // The answer to the login may take a while, so the test waits for the alert instead of
    // expecting it at once.
    ASSERT_TRUE(waitUntil([] { return gui::isShown<KWAlertView>(); }));
    EXPECT_TRUE(gui::showsText("密码错误，请重新输入"));
    gui::pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([] { return !gui::isShown<KWAlertView>(); }));
    EXPECT_TRUE(screen->isEditing()) << "the focus is back in the password";
    // Typing proves more than the focus alone: the text must become wrongx, so the field has kept
    // its content and the new letter goes to the end.
    gui::typeKeys("x");
    EXPECT_EQ(screen->text(), "wrongx");

    const struct {
        const char* name;
        QString cancelTitle;
        Qt::Key key;
        bool confirms;
    } answers[]{
        {"Enter on an alert that tells", {}, Qt::Key_Return, true},
        {"the keypad's Enter", {}, Qt::Key_Enter, true},
        {"Enter on a question", "取消", Qt::Key_Return, true},
        {"Escape on a question", "取消", Qt::Key_Escape, false},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        bool confirmed = false;
        showAlert({.text = "确定退出？", .cancelTitle = answer.cancelTitle, .onConfirm = [&] { confirmed = true; }});
        ASSERT_TRUE(gui::isShown<KWAlertView>());
        gui::pressKey(answer.key);
        EXPECT_TRUE(waitUntil([] { return !gui::isShown<KWAlertView>(); }));
        EXPECT_EQ(confirmed, answer.confirms);
        EXPECT_TRUE(screen->isEditing());
    }

    auto* editable = new KWEditableAlertView("请输入分数", "取消", "确定");
    QStringList confirmed;
    QObject::connect(editable, &KWEditableAlertView::confirmedWithInputText,
                     [&](const QString& text) { confirmed << text; });
    editable->show();
    settle();
    // No click comes before this, so the alert's own field must have taken the focus when it was
    // shown.
    gui::typeKeys("500");
    gui::pressKey(Qt::Key_Return);
    EXPECT_TRUE(waitUntil([] { return !gui::isShown<KWAlertView>(); }));
    // One entry means that a single Return confirmed once.
    EXPECT_EQ(confirmed, QStringList{"500"});
    EXPECT_TRUE(screen->isEditing()) << "back from the alert's own field";
}

TEST_F(Keys, AMedalsExplanationClosesOnAClickBesideItAndAQuestionStays)
{
    launchSignedIn();
    gui::clickText("更多考试动态");
    settle();
    gui::clickText("查看成绩单");
    settle();
    const auto rows = gui::findAll<KWScoreQueryDetailCell>();
    // The second row is used below, so fewer than two must end the test.
    ASSERT_GE(rows.size(), 2);
    const auto besideTheAlert = [this] {
        // A point 12 in from the left and 12 up from the bottom of the window, which lies outside
        // the card.
        gui::clickAt(&app->window, {12, app->window.height() - 12});
        settle();
    };
    for (QWidget* medal : {rows[1]->titleImageView, rows[1]->badgeImageView}) {
        gui::click(medal);
        ASSERT_TRUE(gui::isShown<KWAlertView>());
        gui::click(gui::find<KWAlertView>()->titleLabel);
        EXPECT_TRUE(gui::isShown<KWAlertView>()) << "a click on the card itself";
        besideTheAlert();
        EXPECT_TRUE(waitUntil([] { return !gui::isShown<KWAlertView>(); }));
        // The click closed only the explanation: no other screen has come in front of the stack's
        // top one.
        EXPECT_EQ(topScreen(), stack()->topViewController());
    }

    // Two kinds of alert must outlast a click beside them: one with a cancel title, and one with
    // only an onConfirm, where closing would lose the action.
    bool confirmed = false;
    showAlert({.text = "确定退出？", .cancelTitle = "取消"});
    besideTheAlert();
    EXPECT_TRUE(gui::isShown<KWAlertView>()) << "a question waits for its answer";
    // Removes the question, so that the check after the next alert cannot be met by this one.
    gui::pressKey(Qt::Key_Escape);
    settle();
    showAlert({.text = "已保存", .onConfirm = [&] { confirmed = true; }});
    besideTheAlert();
    EXPECT_TRUE(gui::isShown<KWAlertView>()) << "an alert whose button does more";
    confirmAlert();
    EXPECT_TRUE(confirmed);
}

} // namespace
