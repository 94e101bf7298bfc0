#include "launch/KWTabBarController.h"
#include "launch/RecordClasses.h"
#include "support/gui/AppTest.h"
#include "support/gui/MainScreens.h"
#include "ui/EmptyView.h"
#include "ui/KWAlertView.h"
#include "wrongbook/view/KWWQCollectionView.h"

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
};

template<class... Records>
void removeAllRows(RecordList<Records...>)
{
    (Records::removeAll(), ...);
}

/// Every main screen, and the ones behind them. The wrong-question book's folder is chosen before the records go.
QList<mainScreens::Route> everyRoute()
{
    QList<mainScreens::Route> routes = mainScreens::routes() + mainScreens::deeperRoutes();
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

/// Screens whose loads do not yet report their failures, and still show their empty texts.
const QStringList notYetReporting = {"exams",       "report",         "notices",   "x_archive",
                                     "exam_report", "subject_report", "questions", "tutoring"};

TEST_P(EveryScreen, WithNothingStoredAndTheServiceDownSaysWhyAndTriesAgain)
{
    if (notYetReporting.contains(GetParam().name))
        GTEST_SKIP() << "its load does not yet report a failure";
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
    const QList<EmptyView*> failed = emptyViews();
    for (EmptyView* view : failed) {
        EXPECT_TRUE(gui::isShown("failureView", view));
        EXPECT_FALSE(gui::textOf(gui::find("failureLabel", view)).trimmed().isEmpty()) << "it says why";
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
