/*
 * Tries two small views of the practice pages by themselves, without the app around them: the card
 * of a semester and the picker for a review reminder. Both report to their owner, the card through
 * a signal with the button's number and its model, the picker through a block that is to run on
 * confirmation.
 */
#include "support/gui/WindowTest.h"

#include "wrongbook/view/KWWrongQuestionCell.h"
#include "wrongbook/view/KWWrongQuestionDatePicker.h"

using testing::ElementsAre;

namespace {

using PracticeViews = WindowTest;

} // namespace

TEST_F(PracticeViews, TheSemesterCardReportsWhichButtonWithItsSemester)
{
    auto* cell = new KWWrongQuestionCell;
    KWWQExamInfoModel semester;
    semester.semesterName = "2026-2027学年上学期";
    cell->setContentWithExamInfoModel(semester);
    show(withHeight(cell, 130));
    QStringList pressed;
    QObject::connect(cell, &KWWrongQuestionCell::buttonPressedWithIndex, cell,
                     [&](KWWrongQuestionCell::Action action, const KWWQExamInfoModel& model) {
                         pressed << QString("%1 %2").arg(action).arg(model.semesterName);
                     });
    EXPECT_TRUE(gui::showsText("2026-2027学年上学期", cell));
    gui::click("leftButton", cell);
    gui::click("rightButton", cell);
    EXPECT_THAT(pressed, ElementsAre("0 2026-2027学年上学期", "1 2026-2027学年上学期"));
}

TEST_F(PracticeViews, TheReminderPickerRunsItsBlockOnlyWhenConfirmed)
{
    int confirmed = 0;
    // One count serves both rounds: the white button must leave it at 0 and the red one raise it
    // to 1. Waiting until the picker is gone keeps the first from being taken for the second.
    for (const char* button : {"whiteButton", "redButton"}) {
        auto* picker = new KWWrongQuestionDatePicker;
        picker->setHideWithConfirmBlock([&] { ++confirmed; });
        picker->show();
        gui::settle();
        EXPECT_TRUE(gui::showsText("请选择复习提醒的时间"));
        gui::click(button);
        EXPECT_TRUE(waitUntil([] { return !gui::isShown<KWWrongQuestionDatePicker>(); }));
    }
    EXPECT_EQ(confirmed, 1);
}
