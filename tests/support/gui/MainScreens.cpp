#include "support/gui/MainScreens.h"

#include "launch/KWTabBarController.h"
#include "support/gui/Gui.h"
#include "ui/KWNavigationController.h"
#include "wrongbook/view/KWWQCollectionView.h"

namespace mainScreens {

QList<Route> routes()
{
    const auto nothing = [](const Driver&) {};
    const auto onTab = [](const char* tab) {
        return [tab](const Driver& driver) {
            gui::click(tab);
            driver.settle();
        };
    };
    // The application has come to rest before a tap, so what is not shown then will not come.
    const auto text = [](const char* words) {
        return [words](const Driver&) {
            if (!gui::showsText(words))
                throw gui::Failure(QString("no \"%1\" to tap").arg(words), gui::Where::current());
            gui::clickText(words);
        };
    };
    return {
        {"exams", nothing, text("更多考试动态")},
        {"transcript",
         [text](const Driver& driver) {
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
         [text](const Driver& driver) {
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
