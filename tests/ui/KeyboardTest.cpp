#include "support/gui/AppTest.h"
#include "support/gui/MainScreens.h"

#include "launch/KWTabBarController.h"
#include "launch/KWTutorialView.h"
#include "score/view/KWScoreQueryDetailCell.h"
#include "ui/KWAlertView.h"
#include "ui/Pager.h"
#include "ui/SegmentedControl.h"

using namespace testing;

namespace {

/// The list that a parent reads on the screen: the largest upright scroll view in sight that has more than it shows.
ScrollView* pageOf(QWidget* screen)
{
    const auto area = [screen](const ScrollView* view) {
        QRect shown(view->mapTo(screen, QPoint()), view->size());
        for (const QWidget* outer = view->parentWidget(); outer != screen; outer = outer->parentWidget())
            shown &= QRect(outer->mapTo(screen, QPoint()), outer->size());
        return shown.isEmpty() ? 0 : shown.width() * shown.height();
    };
    ScrollView* page = nullptr;
    for (ScrollView* view : screen->findChildren<ScrollView*>()) {
        if (view->isVisible() && view->orientation() == Qt::Vertical && view->isScrollEnabled() &&
            view->maximumOffset() > 0 && area(view) > 0 && (!page || area(view) > area(page)))
            page = view;
    }
    return page;
}

class KeysOfEveryPage : public AppTest, public WithParamInterface<mainScreens::Route> {
protected:
    mainScreens::Driver driver()
    {
        return {app->controller.tabBarController(), [this] { settle(); }};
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
    const int pageLength = page->height() - 40;
    const auto offsetAfter = [&](Qt::Key key) {
        gui::pressKey(key);
        settle();
        return page->contentOffset();
    };

    EXPECT_EQ(offsetAfter(Qt::Key_Home), 0) << "a tap may have scrolled it on the way";
    EXPECT_EQ(offsetAfter(Qt::Key_Down), std::min(40, page->maximumOffset()));
    EXPECT_EQ(offsetAfter(Qt::Key_Up), 0);
    EXPECT_EQ(offsetAfter(Qt::Key_PageDown), std::min(pageLength, page->maximumOffset()));
    EXPECT_EQ(offsetAfter(Qt::Key_PageUp), 0);
    const int atEnd = offsetAfter(Qt::Key_End);
    EXPECT_EQ(atEnd, page->maximumOffset());
    EXPECT_EQ(offsetAfter(Qt::Key_Down), atEnd) << "nothing lies beyond the end";
    EXPECT_EQ(offsetAfter(Qt::Key_Home), 0);
}

INSTANTIATE_TEST_SUITE_P(, KeysOfEveryPage, ValuesIn(mainScreens::routes() + mainScreens::deeperRoutes()),
                         [](const auto& info) { return info.param.name.toStdString(); });

using Keys = AppTest;

/// The page a pager shows, read as its parent sees it.
struct PagerCase {
    const char* name;
    std::function<void()> open;
    std::function<QString()> shownPage;
    QStringList pages;
};

QString selectedSegment(const QString& name)
{
    const auto* segments = gui::find<SegmentedControl>(name);
    return segments->titles().at(segments->selectedIndex());
}

TEST_F(Keys, LeftAndRightTurnEveryPager)
{
    const QList<PagerCase> pagers{
        {"tutorial",
         [this] {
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
        ASSERT_EQ(pager.shownPage(), pager.pages.first());
        QStringList forth{pager.shownPage()};
        for (int turn = 1; turn < pager.pages.size(); ++turn)
            forth << after(Qt::Key_Right);
        EXPECT_EQ(forth, pager.pages);
        EXPECT_EQ(after(Qt::Key_Right), pager.pages.last()) << "the last page stays";
        EXPECT_EQ(after(Qt::Key_Left), pager.pages.at(pager.pages.size() - 2));
        EXPECT_EQ(after(Qt::Key_Home), pager.pages.at(pager.pages.size() - 2)) << "Home is no turn";
        quit();
    }
}

TEST_F(Keys, AMedalsExplanationClosesOnAClickBesideItAndAQuestionStays)
{
    launchSignedIn();
    gui::clickText("更多考试动态");
    settle();
    gui::clickText("查看成绩单");
    settle();
    const auto rows = gui::findAll<KWScoreQueryDetailCell>();
    ASSERT_GE(rows.size(), 2);
    const auto besideTheAlert = [this] {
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
        EXPECT_EQ(topScreen(), stack()->topViewController());
    }

    bool confirmed = false;
    showAlert({.text = "确定退出？", .cancelTitle = "取消"});
    besideTheAlert();
    EXPECT_TRUE(gui::isShown<KWAlertView>()) << "a question waits for its answer";
    gui::pressKey(Qt::Key_Escape);
    settle();
    showAlert({.text = "已保存", .onConfirm = [&] { confirmed = true; }});
    besideTheAlert();
    EXPECT_TRUE(gui::isShown<KWAlertView>()) << "an alert whose button does more";
    confirmAlert();
    EXPECT_TRUE(confirmed);
}

} // namespace
