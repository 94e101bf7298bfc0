/*
 * Runs the screen that lists a parent's children against a service whose replies the tests can
 * script, and checks what a switch of child leaves behind. A test signs in, opens the screen and
 * taps by visible text. It then reads the table rows, toasts, posted notifications, recorded
 * requests and the account. Faults have to be set before the action that sends the request,
 * because they change the replies to come.
 */
#include "AccountScreenTest.h"
#include "account/model/KWChildsService.h"
#include "account/view/KWChildsViewController.h"
#include "net/KWNetworkUtil.h"

using namespace testing;
namespace sample = demo::sample;

namespace {

constexpr auto listEndpoint = "/v1/user/students";
constexpr auto teacherEndpoint = "/v1/class/teacher";
constexpr auto tokenEndpoint = "/v1/user/student-token";

class Children : public AccountScreenTest {
protected:
    // The default parent has two children, while sample::otherParent has one, and the add button
    // depends on that count.
    void openScreen(const demo::Login& login = sample::parent)
    {
        launchSignedIn(login);
        open(new KWChildsViewController);
    }

    // Looks for the text on the top screen only, so an equal text on a covered screen is not hit.
    // It settles afterwards, so callers can check results at once, and a request held by hang()
    // does not block it.
    void tap(const QString& text)
    {
        gui::clickText(text, topScreen());
        settle();
    }

    // Reads the name from the demo data, so the expected teacher row follows the child's own
    // class.
    static QString firstTeacherOf(const demo::Pupil& child) { return child.school->classOf(child).teachers[0].name; }

    // The child that a fresh sign-in is bound to; the tests switch away from it to the second one.
    const demo::Pupil& first = service.sampleChild(0);
    const demo::Pupil& second = service.sampleChild(1);
};

TEST_F(Children, ASwitchMovesEverythingToTheChosenChildAndOutlastsTheSession)
{
    openScreen();
    EXPECT_THAT(rows(0), ElementsAre("林晓宇 ✓", "林晓晴"));
    EXPECT_THAT(rows(1), ElementsAre("学校 云溪第一中学", "学籍号 G333120250312", "学号 20250312", "新增学号 未绑定",
                                     "考号 31250312", "新增准考证号 未绑定"));
    EXPECT_TRUE(gui::showsText("选择孩子"));
    EXPECT_FALSE(gui::isShown("addButton"));
    // The row of the child that is already current: tapping it must not send a token request.
    tap("林晓宇");
    EXPECT_THAT(service.requests(tokenEndpoint), IsEmpty());

    tap("林晓晴");
    EXPECT_THAT(posted, ElementsAre("刚刚切换了孩子"));
    // Still the one fetch made on opening: a switch moves the tick without asking for the list
    // again.
    EXPECT_THAT(service.requests(listEndpoint), SizeIs(1));
    EXPECT_THAT(rows(0), ElementsAre("林晓宇", "林晓晴 ✓"));
    EXPECT_EQ(rows(1).first(), "学校 青禾实验学校");
    EXPECT_EQ(rows(2).first(), "语文老师 " + firstTeacherOf(second));
    // Reads the account back from the store, so the checks below cover what was written and not
    // only what was in memory.
    reloadFromStore();
    expectCurrentChild(second);
    EXPECT_EQ(center().accountPerferenceSetting()->childIndex, 1);
    // The stored cookie must be the one requests now carry, or a later start would resume a
    // different session.
    EXPECT_EQ(account().cookieProperty, KWNetworkUtil::sessionCookie());

    // A renewed session starts on the sign-in's own child, the first one. The new screen must
    // nevertheless show the second child's teacher, so the choice has to be applied again on the
    // new session.
    service.expireSessions();
    goBack();
    open(new KWChildsViewController);
    EXPECT_EQ(rows(2).first(), "语文老师 " + firstTeacherOf(second));
    expectCurrentChild(second);
}

TEST_F(Children, AChildChosenInThePersonalCentreKeepsItsScoresAfterTheSessionExpires)
{
    launchSignedIn();
    selectTab(Routes::Tab::Me);
    tap("添加/切换");
    tap("林晓晴");
    goBack();
    EXPECT_TRUE(gui::showsText("林晓晴", topScreen()));

    service.expireSessions();
    // Without this the token request of the tap above would still be on record, and the check of
    // the studentId below could pass without a renewed choice.
    service.clearRequests();
    selectTab(Routes::Tab::Child);
    tap("更多考试动态");
    gui::waitForText("林晓晴的考试动态");
    const auto newest = [](const demo::Pupil& child) -> const demo::Exam& { return child.school->exams().front(); };
    const QStringList shown = gui::texts(topScreen());
    EXPECT_THAT(shown, Contains("总分  " + QString::number(newest(second).results().of(second))));
    // The date of the first child's newest exam would give away scores fetched on a session that
    // had fallen back to that child.
    EXPECT_THAT(shown.join(' ').toStdString(), Not(HasSubstr(newest(first).date.toString(Qt::ISODate).toStdString())));
    EXPECT_EQ(sentTo(tokenEndpoint), (Parameters{{"studentId", second.id}}));
    expectCurrentChild(second);
}

TEST_F(Children, OnlyTheTokenRequestDecidesWhetherASwitchStands)
{
    openScreen();
    // The token request fails, so nothing may move: same child, all three sections, no
    // notification.
    service.once(tokenEndpoint).failWith(10001, "切换失败");
    tap("林晓晴");
    EXPECT_EQ(toasts.take(), "切换失败");
    expectCurrentChild(first);
    EXPECT_EQ(table()->numberOfSections(), 3);
    EXPECT_THAT(posted, IsEmpty());

    // Here the token request succeeds and only the teachers fail. The switch stands, the reason is
    // still shown, and the teacher section is missing, which leaves two sections.
    service.once(teacherEndpoint).failWith(10001, "没有老师");
    tap("林晓晴");
    EXPECT_EQ(toasts.take(), "没有老师");
    expectCurrentChild(second);
    EXPECT_THAT(rows(0), ElementsAre("林晓宇", "林晓晴 ✓"));
    EXPECT_EQ(table()->numberOfSections(), 2);
    EXPECT_FALSE(gui::isLoading());
}

TEST_F(Children, ASwitchIsFinishedWithoutItsScreenAndShownByTheNextOne)
{
    openScreen();
    service.once(tokenEndpoint).hang();
    tap("林晓晴");
    waitUntilHeld(tokenEndpoint);
    // The screen that began the switch goes while the reply is still held, and the next one opens
    // before it arrives. The new screen must therefore learn of the switch from something other
    // than the old screen's callbacks.
    goBack();
    open(new KWChildsViewController);
    service.release();
    settle();

    expectCurrentChild(second);
    EXPECT_THAT(posted, ElementsAre("刚刚切换了孩子"));
    EXPECT_THAT(rows(0), ElementsAre("林晓宇", "林晓晴 ✓"));
    EXPECT_FALSE(gui::isLoading());
}

TEST_F(Children, TheTickFindsTheSignInsChildAndEntriesWithoutAnIdAreSkipped)
{
    // Four entries, two of them unusable: one has no id and one is null. The bound child comes
    // last, so a tick placed by position instead of by id would land on the wrong row.
    service.always(listEndpoint)
        .answerData(
            json(R"([{"name":"无号"}, {"id":7210112,"name":"林晓晴"}, null, {"id":7310312,"name":"林晓宇"}])").value());
    openScreen();
    EXPECT_THAT(rows(0), ElementsAre("林晓晴", "林晓宇 ✓"));
    // Row 0 was entry 1 of the reply. Names and ids must be skipped together, or this tap would
    // send the id of another entry.
    tap("林晓晴");
    expectCurrentChild(second);

    // A reply without data counts as an empty list, not as a failure.
    service.always(listEndpoint).answerData(QJsonValue::Undefined);
    const Outcome<KWChildsSelection> outcome;
    KWChildsService::getChildsWithSuccess(outcome.success(), outcome.failure());
    ASSERT_TRUE(outcome.succeeds());
    EXPECT_THAT(outcome.value().childsNameArr, IsEmpty());
}

TEST_F(Children, AFailedFetchKeepsTheListShownAndWithoutOneSaysWhyUntilARetryBringsIt)
{
    openScreen();
    tap("林晓晴");
    tap("新增学号");
    // Set while the number screen is on top, so it hits the fetch that going back starts.
    service.once(listEndpoint).failWith(10001, "列表出错");
    goBack();
    EXPECT_EQ(toasts.take(), "列表出错");
    EXPECT_THAT(rows(0), ElementsAre(first.name, "林晓晴 ✓")) << "the two children stay, each with its own id";
    EXPECT_FALSE(gui::isShown("retryButton"));
    EXPECT_FALSE(gui::isShown("addButton"));
    // Switching from the kept list proves that its ids survived the failed fetch, not just its
    // names.
    tap(first.name);
    expectCurrentChild(first);

    // A screen that has never had the list shows no child, not even the bound one, and offers no further one.
    service.always(listEndpoint).failWith(10001, "列表出错");
    open(new KWChildsViewController);
    EXPECT_EQ(toasts.take(), "列表出错");
    EXPECT_THAT(rows(0), Not(Contains(first.name)));
    EXPECT_TRUE(gui::showsText("列表出错", topScreen()));
    EXPECT_FALSE(gui::isShown("addButton"));
    service.clearFaults();
    gui::click("retryButton", topScreen());
    settle();
    EXPECT_THAT(rows(0), ElementsAre(first.name + " ✓", "林晓晴"));
    EXPECT_FALSE(gui::isShown("retryButton"));
    EXPECT_FALSE(gui::showsText("列表出错", topScreen()));
    EXPECT_FALSE(gui::isShown("addButton"));
}

TEST_F(Children, WithOneChildTheAddButtonShowsOnlyOnceTheListHasCome)
{
    service.always(listEndpoint).failWith(10001, "列表出错");
    openScreen(sample::otherParent);
    EXPECT_FALSE(gui::isShown("addButton"));
    service.clearFaults();
    gui::click("retryButton", topScreen());
    settle();
    EXPECT_EQ(rows(0).size(), 1);
    EXPECT_TRUE(gui::isShown("addButton"));
}

TEST_F(Children, AnAddedChildJoinsTheListWithoutBecomingCurrent)
{
    openScreen(sample::otherParent);
    // A copy, because account() hands out the live account and would follow later changes.
    const KWAccount before = account();
    const LogRecorder log;
    gui::click("addButton");
    EXPECT_THAT(log.events(), Contains("click_mine_child_add"));
    EXPECT_EQ(topScreen()->title(), "添加孩子");
    describePupil(second.name, second.testTicket);
    submit();

    top<KWChildsViewController>();
    EXPECT_THAT(rows(0), ElementsAre(before.bindingStudentName + " ✓", "林晓晴"));
    // Compares the whole account, so neither the current child nor the session may have moved.
    EXPECT_EQ(account(), before);
    EXPECT_THAT(posted, IsEmpty());
    EXPECT_FALSE(gui::isShown("addButton"));
}

TEST_F(Children, NumbersAreAddedOnTheirScreensAndListedEvenTwice)
{
    openScreen();
    tap("林晓晴");
    // Each row names the screen's text field and the identityType sent for it. The student number
    // is one this child already has, so the service gets a duplicate on purpose.
    const struct {
        const char *row, *field, *type, *number;
    } additions[] = {{"新增学籍号", "rollNoTextField", "2", "G1"},
                     {"新增学号", "studentNumberTextField", "3", "20250112"},
                     {"新增准考证号", "testTicketTextField", "1", "T 1"}};
    for (const auto& [row, field, type, number] : additions) {
        tap(row);
        EXPECT_TRUE(gui::showsText("林晓晴", topScreen()));
        submit();
        EXPECT_EQ(toasts.take(), "号码不能为空");
        gui::type(field, number);
        submit();
        EXPECT_EQ(sentTo("PATCH /v1/user-center/account-info"),
                  (Parameters{{"studentName", "林晓晴"}, {"identityType", type}, {"identity", number}}));
    }
    // The equal student number is listed twice, and the ticket keeps its inner space. The row for
    // adding a roll number is gone once G1 is set, while the other two kinds still offer another.
    EXPECT_THAT(rows(1), ElementsAre("学校 青禾实验学校", "学籍号 G1", "学号 20250112", "学号 20250112",
                                     "新增学号 未绑定", "考号 21250112", "考号 T 1", "新增准考证号 未绑定"));
}

} // namespace
