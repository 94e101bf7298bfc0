#include "support/gui/MainScreens.h"

#include "launch/KWTabBarController.h"
#include "support/gui/Gui.h"
#include "ui/KWAlertView.h"
#include "ui/KWNavigationController.h"
#include "wrongbook/view/KWWQCollectionView.h"

namespace mainScreens {
namespace {

using Step = std::function<void(const Driver&)>;

// The application has come to rest before a tap, so what is not shown then will not come.
Step text(const char* words)
{
    return [words](const Driver&) {
        if (!gui::showsText(words))
            throw gui::Failure(QString("no \"%1\" to tap").arg(words), gui::Where::current());
        gui::clickText(words);
    };
}

/// Taps the first row that says that, which a table may build only once it is scrolled to.
Step row(const char* words)
{
    return [words](const Driver&) { gui::clickText(words); };
}

/// Taps the first view that says exactly that, where a list repeats it in each row.
Step first(const char* words)
{
    return [words](const Driver&) {
        for (QWidget* view : gui::findAll()) {
            if (gui::textOf(view) == words)
                return gui::click(view);
        }
        throw gui::Failure(QString("no \"%1\" to tap").arg(words), gui::Where::current());
    };
}

/// The step where the transcript shows a teacher's comment: where no teacher left one, the route ends before it.
Step inComments(Step step)
{
    return [step](const Driver& driver) {
        if (gui::isShown("commentView"))
            step(driver);
    };
}

Step typing(const char* keys)
{
    return [keys](const Driver&) { gui::typeKeys(keys); };
}

/// Confirms what a screen explains at its first opening.
void confirmAlerts(const Driver& driver)
{
    for (auto alerts = gui::findAll<KWAlertView>(); !alerts.isEmpty(); alerts = gui::findAll<KWAlertView>()) {
        gui::click(alerts.first()->confirmButton);
        driver.settle();
    }
}

/// A route of several taps: all but the last lead there, and each waits for the application to come to rest. What
/// follows a reply held back would wait for it, so the route stops there.
Route through(const char* name, QList<Step> steps)
{
    const Step tap = steps.takeLast();
    return {name,
            [steps](const Driver& driver) {
                for (const Step& step : steps) {
                    step(driver);
                    driver.settle();
                    if (driver.isHeld())
                        return;
                }
            },
            tap};
}

} // namespace

QList<Route> routes()
{
    const auto nothing = [](const Driver&) {};
    const auto onTab = [](const char* tab) {
        return [tab](const Driver& driver) {
            gui::click(tab);
            driver.settle();
        };
    };
    return {
        {"exams", nothing, text("更多考试动态")},
        {"transcript",
         [](const Driver& driver) {
             text("更多考试动态")(driver);
             driver.settle();
         },
         text("查看成绩单")},
        {"report", nothing, text("分析报告")},
        {"study_guide", nothing, text("学习指导")},
        {"improve_tab", nothing, [](const Driver&) { gui::click("improveTab"); }},
        {"me_tab", nothing, [](const Driver&) { gui::click("meTab"); }},
        {"notices", onTab("meTab"), text("通知中心")},
        {"children", onTab("meTab"), text("添加/切换")},
        {"profile", onTab("meTab"), [](const Driver&) { gui::click("avatarButton"); }},
        {"settings", onTab("meTab"), text("设置")},
        // The wrong-question book's folders lie on the study guide.
        {"wrong_questions",
         [](const Driver& driver) {
             text("学习指导")(driver);
             driver.settle();
         },
         [](const Driver&) {
             const auto subject = KWWQSubjectsModel::firstWithCriteria("order by Id");
             if (!subject)
                 throw gui::Failure("the wrong-question book is empty", gui::Where::current());
             gui::clickText(subject->subject, gui::find<KWWQCollectionView>());
         }},
    };
}

QList<Route> deeperRoutes()
{
    const Step improveTab = [](const Driver&) { gui::click("improveTab"); };
    const Step transcript[] = {text("更多考试动态"), text("查看成绩单")};
    // The reports list each exam with its whole report and its subjects; the first exam's are opened.
    const Step subject = first("数学");
    return {
        through("x_archive", {transcript[0], transcript[1], text("X档案")}),
        through("x_simulation", {transcript[0], transcript[1], text("X档案"), confirmAlerts, text("请输入分数"),
                                 typing("500"), text("确定")}),
        through("sign", {transcript[0], transcript[1], text("家长签字")}),
        through("thanks", {transcript[0], transcript[1], inComments(text("  感谢"))}),
        through("teacher", {transcript[0], transcript[1],
                            inComments([](const Driver&) { gui::click("nameLabel", gui::find("commentView")); })}),
        through("exam_report", {text("分析报告"), first("全科")}),
        through("subject_report", {text("分析报告"), subject}),
        through("questions", {text("分析报告"), subject, text("查看试题解析")}),
        through("question", {text("分析报告"), subject, text("查看试题解析"), text("第1题")}),
        through("practices", {improveTab, text("自主练习")}),
        through("practice_preview", {improveTab, text("自主练习"), row("预览")}),
        through("practice_report", {improveTab, text("自主练习"), row("查看报告")}),
        through("tutoring", {improveTab, text("老师辅导")}),
        through("tutoring_preview", {improveTab, text("老师辅导"), row("预览")}),
        through("tutoring_report", {improveTab, text("老师辅导"), row("查看报告")}),
    };
}

void PrintTo(const Route& route, std::ostream* stream)
{
    *stream << route.name.toStdString();
}

void home(const Driver& driver)
{
    for (Routes::Tab tab : {Routes::Tab::Child, Routes::Tab::Improve, Routes::Tab::Me})
        driver.tabs->navigationController(tab)->popToRootViewController(false);
    if (driver.tabs->selectedTab() != Routes::Tab::Child) {
        gui::click("childTab");
    }
    driver.settle();
}

KWNavigationController* stack(const Driver& driver)
{
    return driver.tabs->navigationController(driver.tabs->selectedTab());
}

} // namespace mainScreens
