/*
 * Opens the teacher page once with a full record and once with a refused request, and compares all
 * its visible texts in order.
 */
#include "me/view/KWTeacherInfoViewController.h"
#include "support/gui/AppTest.h"

using namespace testing;

using TeacherInfo = AppTest;

TEST_F(TeacherInfo, ShowsTheRecordOrElseEmptyRowsAndTheError)
{
    constexpr auto teacher = "GET /v1/teachers/:id";
    launchSignedIn();
    // The record has no picture, hence the default avatar below, and its commentCount of 5 has no
    // row on the page.
    service.once(teacher).answerData(json(R"({"name": "王芳", "subject": "语文", "phone": "13900000000",
                                              "commentCount": 5, "thankCount": 12, "flowerCount": 7})")
                                         .value());
    routes().openTeacherInfo(topScreen(), "t1");
    EXPECT_THAT(gui::texts(top<KWTeacherInfoViewController>()->contentView),
                ElementsAre("王芳   语文", "联系电话", "13900000000", "获得感谢", "12", "获得鲜花", "7"));
    EXPECT_THAT(gui::pictures(topScreen()), Contains("default_avatar"));
    EXPECT_EQ(service.lastRequest(teacher).path, "/v1/teachers/t1");

    // Only the labels remain, without a name or figures, and the service's message appears both on
    // the page and as a toast.
    service.once(teacher).failWith(demo::code::refused, "没有这位老师");
    EXPECT_THAT(gui::texts(open(new KWTeacherInfoViewController("t2"))->contentView),
                ElementsAre("联系电话", "获得感谢", "获得鲜花", "没有这位老师", "重新加载"))
        << "no figure is known to be 0, and why stays in sight";
    EXPECT_THAT(toasts.texts(), Contains("没有这位老师"));
}
