#include "app/KWNotifications.h"
#include "launch/KWTabBarController.h"
#include "launch/RecordClasses.h"
#include "platform/NotificationCenter.h"
#include "support/gui/AppTest.h"
#include "support/gui/MainScreens.h"
#include "ui/EmptyView.h"
#include "ui/KWAlertView.h"
#include "wrongbook/view/KWWQCollectionView.h"

#include <QRegularExpression>

using namespace testing;

namespace {

/// The texts with which the application says that a load brought nothing.
const QStringList emptyTexts = {
    "暂无数据",
    "还没有发布成绩哦！",
    "还未发布成绩，考试后可在此处查看",
    "还没有标记过错题哦！",
    "还没有参加过考试，无错题信息",
    "有考试或练习记录才能查看题分知识点",
    "您还没有任何练习记录",
    "暂无",
    "薄弱知识点暂无",
    "请耐心等待学校发布成绩",
};

/// A count that claims there is nothing, in a title such as "仅看错题(0)".
const QRegularExpression zeroCount(R"([(（]0[)）])");

/// Screens that hold no list of their own, whose whole content comes from one load: they have no empty view but the
/// one that says why that load failed.
const QStringList withoutList = {"improve_tab", "teacher"};

template<class... Records>
void removeAllRows(RecordList<Records...>)
{
    (Records::removeAll(), ...);
}

/// Every main screen, and the ones behind them. The wrong-question book's folder is chosen before the records go. The
/// home page, in front from the start, loads again when the application comes back to the front.
QList<mainScreens::Route> everyRoute()
{
    QList<mainScreens::Route> routes = mainScreens::routes() + mainScreens::deeperRoutes();
    routes.prepend({"home", [](const mainScreens::Driver&) {},
                    [](const mainScreens::Driver&) { NotificationCenter::post(KWNotification::willEnterForeground); }});
    for (mainScreens::Route& route : routes) {
        if (route.name != "wrong_questions")
            continue;
        auto subject = std::make_shared<QString>();
        route.before = [before = route.before, subject](const mainScreens::Driver& driver) {
            before(driver);
            *subject = KWWQSubjectsModel::firstWithCriteria("order by Id").value().subject;
        };
        route.tap = [subject](const mainScreens::Driver&) {
            gui::clickText(*subject, gui::find<KWWQCollectionView>());
        };
    }
    return routes;
}

class EveryScreen : public AppTest, public WithParamInterface<mainScreens::Route> {
protected:
    mainScreens::Driver driver()
    {
        return {app->controller.tabBarController(), [this] { settle(); }};
    }

    /// The empty views in sight on the screen in front.
    QList<EmptyView*> emptyViews() { return gui::findAll<EmptyView>({}, app->window.frontView()); }
};

} // namespace

TEST_P(EveryScreen, WithNothingStoredAndTheServiceDownSaysWhyAndTriesAgain)
{
    launchSignedIn();
    GetParam().before(driver());
    settle();
    removeAllRows(RecordClasses{});
    // The connection is closed on every request, while the network stays up.
    service.always("").drop();
    GetParam().tap(driver());
    settle();
    while (gui::isShown<KWAlertView>())
        confirmAlert();

    QWidget* screen = app->window.frontView();
    for (const QString& text : emptyTexts)
        EXPECT_FALSE(gui::showsText(text, screen)) << "a failed load is no empty result: " << text.toStdString();
    for (const QString& text : gui::texts(screen))
        EXPECT_FALSE(text.contains(zeroCount)) << "a failed load counts nothing: " << text.toStdString();
    const QList<EmptyView*> failed = emptyViews();
    for (EmptyView* view : failed) {
        EXPECT_TRUE(gui::isShown("failureView", view));
        EXPECT_FALSE(gui::textOf(gui::find("failureLabel", view)).trimmed().isEmpty()) << "it says why";
    }
    if (withoutList.contains(GetParam().name)) {
        ASSERT_FALSE(failed.isEmpty()) << "it says why its content is missing";
    }
    if (failed.isEmpty())
        GTEST_SKIP() << "no empty view in sight";

    service.clearFaults();
    gui::click("retryButton", failed.first());
    settle();
    for (EmptyView* view : emptyViews())
        EXPECT_FALSE(gui::isShown("failureView", view)) << "the load that was tried again succeeded";
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, ValuesIn(everyRoute()),
                         [](const auto& info) { return info.param.name.toStdString(); });
