/*
 * Drives the exam list, the transcript and the teachers' comments by clicks against a scripted
 * service, and judges them by what a parent would see: texts, picture names, toasts and the screen
 * on top. A test scripts a reply first and then clicks or opens the screen that asks for it; a
 * `once` reply serves one request, after which the usual answer returns. Where the state during a
 * request matters, `hang` holds the reply back until `release`. The ThreeExamsTest cases can click
 * at once, while the AppTest cases call `launchSignedIn` themselves.
 */
#include "ScoreFixtures.h"
#include "account/view/KWMineBindingTelephoneNumberViewController.h"
#include "account/view/KWMineRegisterBindingStudentViewController.h"
#include "score/view/KWScoreQueryDetailCell.h"
#include "score/view/KWScoreQueryDetailViewController.h"
#include "score/view/KWScoreQueryViewController.h"
#include "score/view/SuccessNoticeView.h"
#include "support/ManualClock.h"
#include "ui/KWAlertView.h"

using testing::ElementsAre;

namespace {

using ExamListScreen = ThreeExamsTest;
using ScoreDetail = ThreeExamsTest;
using TeacherComments = AppTest;

// The filter matches part of a name, so it keeps both the "_none" and the "_yes" pictures and
// drops the rest. One mark is left per exam, in list order: index 0 belongs to the newest exam.
QStringList signMarks()
{
    return gui::pictures(gui::find("scoreTableView")).filter("exam_icon_sign");
}

} // namespace

TEST_F(ExamListScreen, ListsTheTotalAndTheSubjectsTwoToARow)
{
    // The reply names exam B alone, so of the three marks checked below just the second one reads
    // as signed.
    service.once("GET /v1/sign/exam").answerData(QJsonObject{{"B", 1}});
    gui::clickText("更多考试动态");
    EXPECT_EQ(top<KWScoreQueryViewController>()->title(), "林晓宇的考试动态");
    EXPECT_THAT(gui::texts(gui::find("scoreTableView")),
                ElementsAre("期中考试 2026-11-10  ", "总分  532.5", "语文  88", "数学  100", "查看成绩单",
                            "月考 2026-10-09  ", "总分  500", "语文  90.5", "查看成绩单", " 2026-09  "));
    EXPECT_THAT(signMarks(), ElementsAre("exam_icon_sign_none", "exam_icon_sign_yes", "exam_icon_sign_none"));

    // This text stands under the second exam alone, the first having 88 for the same subject, so
    // the title proves that a click opens the exam it was made in.
    gui::clickText("语文  90.5");
    EXPECT_EQ(top<KWScoreQueryDetailViewController>()->title(), "月考  2026-10-09");
}

TEST_F(ExamListScreen, ShowsNewExamsEvenWhenTheirSignaturesFailAndTellsTheHomePageOfACompleteDownload)
{
    // `always`, because the list asks for the exams on both visits. The single exam D takes the
    // place of the three stored ones.
    service.always(fullScore).answerData(QJsonArray{QJsonObject{{"examId", "D"}, {"type", 6}, {"realScore", 600}}});
    service.once("GET /v1/sign/exam").failWith(10001, "稍后再试");
    gui::clickText("更多考试动态");
    EXPECT_EQ(toasts.take(), "稍后再试");
    EXPECT_THAT(gui::texts(gui::find("scoreTableView")), ElementsAre("联考   "));

    // The first visit ended with failed signatures. On this second one nothing fails, so the
    // download completes and the home page must have taken over the new total.
    goBack();
    gui::clickText("更多考试动态");
    settle();
    goBack();
    EXPECT_EQ(gui::textOf(gui::find("scoreLabel")), "600");
}

TEST_F(ExamListScreen, LeadsToTheBindingThatTheServiceMisses)
{
    // The value of `top` is not used here: the call itself checks which screen was opened. The
    // stack is emptied in between because the second click needs the home page again.
    service.once(fullScore).failWith(KWReplyCode::noChildBound);
    gui::clickText("更多考试动态");
    top<KWMineRegisterBindingStudentViewController>();
    stack()->popToRootViewController();

    service.once(fullScore).failWith(KWReplyCode::noPhoneBound);
    gui::clickText("更多考试动态");
    top<KWMineBindingTelephoneNumberViewController>();
}

TEST_F(ExamListScreen, SaysWhyItIsEmpty)
{
    service.always(fullScore).answerData(QJsonArray());
    open(new KWScoreQueryViewController);
    EXPECT_TRUE(gui::showsText("还没有发布成绩哦！"));
    // The service goes on answering with an empty list, so the network state is the one thing that
    // differs between the two openings and decides the wording.
    center().networkState = NetworkState::NotReachable;
    open(new KWScoreQueryViewController);
    EXPECT_TRUE(gui::showsText("请检查网络"));
}

TEST_F(ScoreDetail, ShowsTheTranscriptOfANotifiedExamAndExplainsItsMedals)
{
    launch(json(R"({"mode": 11, "data": "A"})"));
    top<KWScoreQueryDetailViewController>();
    const auto rows = gui::findAll<KWScoreQueryDetailCell>();
    // One row for the total and one for each of the two subjects. It is an ASSERT because the
    // lines below index into the rows.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]->leftLabel->text(), "总分\n532.5");
    EXPECT_EQ(rows[0]->rightLabel->text(), "班级平均分   478.3\n年级平均分   480");
    EXPECT_THAT(gui::pictures(rows[0]), ElementsAre("silver_icon"));
    EXPECT_THAT(gui::pictures(rows[1]), ElementsAre("shen_big_icon", "gold_icon"));
    EXPECT_THAT(gui::texts(gui::find("analyzationView")).mid(3, 3), ElementsAre("语文", "数学", "50%"));
    EXPECT_FALSE(gui::isShown("commentView"));
    EXPECT_THAT(toasts.texts(), testing::IsEmpty()) << "an exam without comments is no failure";

    // Each alert is confirmed before the next medal is clicked, so that the second title cannot be
    // read from the first alert.
    for (const auto& [medal, title] :
         {std::pair{rows[1]->titleImageView, "成绩勋章"}, {rows[1]->badgeImageView, "进步勋章"}}) {
        gui::click(medal);
        EXPECT_EQ(gui::find<KWAlertView>()->titleLabel->text(), title);
        confirmAlert();
    }
}

TEST_F(ScoreDetail, ReadsAsSignedAtOnceAndTurnsBackWhenSigningFails)
{
    ManualClock clock;
    gui::clickText("更多考试动态");
    gui::clickText("查看成绩单");
    settle();
    QWidget* signButton = gui::find("signButton");

    // Holding the failing reply makes the state in between visible: the button and the stamp
    // already read as signed although the service has not answered. The release then delivers the
    // 500 and both must turn back.
    service.once("POST /v1/sign/exam").failWith(500).hang();
    gui::click(signButton);
    waitUntilHeld("POST /v1/sign/exam");
    EXPECT_EQ(gui::textOf(signButton), "家长已签字");
    EXPECT_TRUE(gui::isShown("signImageView"));
    service.release();
    EXPECT_EQ(toasts.take(), "您签名失败，请稍后重试");
    EXPECT_EQ(gui::textOf(signButton), "家长签字");
    EXPECT_FALSE(gui::isShown("signImageView"));

    // The scripted failure is used up, so this second attempt succeeds.
    gui::click(signButton);
    gui::waitForText("您已签字成功!");
    clock.advance(2s);
    EXPECT_FALSE(gui::isShown<SuccessNoticeView>());
    goBack();
    // `value(0)` gives an empty string if no mark is shown, so a missing mark fails the comparison
    // instead of stopping the run.
    EXPECT_EQ(signMarks().value(0), "exam_icon_sign_yes");
    gui::clickText("查看成绩单");
    EXPECT_FALSE(gui::find("signButton")->isEnabled());
}

TEST_F(ScoreDetail, KeepsAnExamThatIsNoLongerStoredForItsReportAndItsPicture)
{
    QString reported;
    QSizeF pictureSize;
    routes().openAnalyticReport.connect([&](KWViewController*, const KWExamModel& exam) { reported = exam.examId; });
    routes().beginShare.connect([&](KWViewController*, const QString&, const QImage& picture) {
        pictureSize = picture.deviceIndependentSize();
    });
    // The exam is copied before the store is emptied. The transcript then has one row left, where
    // the stored exam A gives three, and the report and the picture must work from that copy.
    const KWExamModel exam = stored("A");
    KWScoreRankService::removeStoredExams();

    open(new KWScoreQueryDetailViewController(exam));
    EXPECT_EQ(gui::findAll<KWScoreQueryDetailCell>().size(), 1);
    gui::clickText("查看分析报告");
    EXPECT_EQ(reported, "A");
    gui::click("rightBarButton");
    EXPECT_EQ(pictureSize.width(), theme::screenWidth);
    // Higher than the visible scroll area: the picture has to hold the whole transcript, not just
    // the part in view.
    EXPECT_GT(pictureSize.height(), gui::find("scrollView")->height());
}

TEST_F(ScoreDetail, OpenedByAJumpDoesNothingUntilTheNewestExamHasArrived)
{
    service.once(fullScore).answerData(threeExams()).hang();
    auto* screen = open(new KWScoreQueryDetailViewController(ForJump()));
    for (const char* button : {"家长签字", "X档案", "查看分析报告"})
        gui::clickText(button);
    EXPECT_EQ(topScreen(), screen);
    EXPECT_TRUE(gui::find("signButton")->isEnabled());

    // Scripted while the exams are still held, so that the answer is in place before their arrival
    // can lead to the request for signatures.
    service.once("GET /v1/sign/exam").answerData(QJsonObject{{"A", 1}});
    service.release();
    settle();
    EXPECT_EQ(screen->title(), "期中考试  2026-11-10");
    EXPECT_EQ(gui::findAll<KWScoreQueryDetailCell>().size(), 3);
    EXPECT_THAT(gui::texts(screen), testing::IsSupersetOf({"秋季期中", "50%", "家长已签字"}));
}

TEST_F(TeacherComments, ThankingMarksOnlyThatCommentAndOnlyWhenTheServiceTookIt)
{
    ManualClock clock;
    launchSignedIn();
    const KWExamModel exam = KWScoreRankService::fetchNewestExam().value();
    // "感谢" is part of "已感谢" too, so this lists every thank button in order, whatever its state.
    const auto buttonTitles = [] { return gui::texts(gui::find("commentView")).filter("感谢"); };
    open(new KWScoreQueryDetailViewController(exam));

    service.once("POST /v1/exams/:exam/comments/:comment/thank").failWith(500);
    gui::click(gui::findAll("thankButton").last());
    EXPECT_EQ(toasts.take(), "感谢失败");
    EXPECT_THAT(buttonTitles(), ElementsAre("  感谢", "  感谢"));

    gui::click(gui::findAll("thankButton").last());
    gui::waitForText("感谢成功!");
    clock.advance(2s);
    EXPECT_THAT(buttonTitles(), ElementsAre("  感谢", "  已感谢"));
    // Opening a new screen from the same unchanged exam shows that the mark outlives the screen on
    // which the parent gave thanks.
    goBack();
    open(new KWScoreQueryDetailViewController(exam));
    EXPECT_THAT(buttonTitles(), ElementsAre("  感谢", "  已感谢"));

    QString teacherId;
    routes().openTeacherInfo.connect([&](KWViewController*, const QString& id) { teacherId = id; });
    QWidget* name = gui::find("nameLabel", gui::find("commentView"));
    gui::click(name);
    const demo::Teacher* teacher = service.sampleChild().school->findTeacher(teacherId);
    ASSERT_TRUE(teacher);
    EXPECT_EQ(gui::textOf(name), teacher->name + "   " + teacher->subject);
}

TEST_F(TeacherComments, TakeNoRoomWithoutCommentsAndToastWhyTheyCouldNotBeRead)
{
    launchSignedIn();
    const KWExamModel exam = KWScoreRankService::fetchNewestExam().value();

    // This failure carries no message and must stay silent; the next one brings a message, which
    // is toasted.
    service.once("GET /v1/exams/:exam/comments").failWith(1);
    open(new KWScoreQueryDetailViewController(exam));
    EXPECT_FALSE(gui::isShown("commentView"));
    EXPECT_THAT(toasts.texts(), testing::IsEmpty());
    goBack();

    service.once("GET /v1/exams/:exam/comments").failWith(20001, "评语正在审核");
    open(new KWScoreQueryDetailViewController(exam));
    EXPECT_FALSE(gui::isShown("commentView"));
    EXPECT_EQ(toasts.take(), "评语正在审核");
    goBack();

    open(new KWScoreQueryDetailViewController(exam));
    EXPECT_TRUE(gui::isShown("commentView"));
    // `texts` still lists the toast that `take` returned above, so a single entry means that the
    // successful reading added none.
    EXPECT_THAT(toasts.texts(), ElementsAre("评语正在审核"));
}
