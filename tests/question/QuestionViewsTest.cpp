/*
 * Puts the question views in a window, gives them content and checks what a parent would see:
 * pictures, texts, colours, heights and the alert behind a button. The same view instance is given
 * several contents in a row in most tests, because setContent must undo what the previous content
 * left. Missing figures and zero divisors get special attention, since averages, rates and bars
 * are computed from optional values.
 */
#include "support/gui/WindowTest.h"

#include "question/view/KWQuestionAnswerView.h"
#include "question/view/KWQuestionDifficultyButton.h"
#include "question/view/KWQuestionListHeaderView.h"
#include "question/view/KWQuestionTitleView.h"
#include "question/view/KWQuestionView.h"
#include "ui/KWAlertView.h"
#include "ui/charts/HorizontalBarChartView.h"

using namespace testing;

namespace {

// A row of stars mixes these two pictures; the number of yellow ones tells the difficulty.
constexpr auto yellow = "analytic_star_icon_yellow";
constexpr auto gray = "analytic_star_icon_gray";

// Only the figures that decide the grade's line and the stars vary. The class figures are fixed,
// so its line is the same in each case: 250 / 40 = 6.25 points on average and 1 / 40 = 2.50% with
// full marks.
QuestionContent facts(std::optional<double> gradeScore, std::optional<double> gradeNum, std::optional<double> score)
{
    QuestionContent question;
    question.gradeScore = gradeScore;
    question.gradeNum = gradeNum;
    question.gradeManfen = 2;
    question.score = score;
    question.classNum = 40;
    question.classScore = 250;
    question.classManfen = 1;
    return question;
}

QStringList starsOf(QWidget* view)
{
    // The shared part of both names keeps yellow and gray stars in their order and drops the
    // view's other pictures.
    return gui::pictures(view).filter("analytic_star");
}

class QuestionViews : public WindowTest {
protected:
    /// Taps the difficulty button and returns the alert's title and its texts, then closes it.
    std::pair<QString, QStringList> alertOf(QWidget* button)
    {
        gui::click(button);
        auto* alert = gui::find<KWAlertView>();
        // Title and texts are copied before the alert is closed. A hidden title is returned as an
        // empty string, so a case without a difficulty can be told from one with a title.
        const std::pair result(alert->titleLabel->isVisible() ? alert->titleLabel->text() : QString(),
                               gui::texts(alert));
        gui::click(alert->confirmButton);
        // Without this wait the next call could find the alert that is still closing.
        EXPECT_TRUE(waitUntil([] { return !gui::isShown<KWAlertView>(); }));
        return result;
    }
};

} // namespace

TEST_F(QuestionViews, TheStarsAndTheAlertTellHowHardTheGradeFoundTheQuestion)
{
    // The rate is gradeScore / (gradeNum * score), so 75 of 10 * 10 is 0.75. Stars and title
    // change at different rates: 0.45 has three stars but is still titled middle, and 0.76 is the
    // first simple one. Without students neither average nor rate can be given. Without full marks
    // the stars turn gray and the title goes, but the average stays: 30 / 10 = 3.00.
    const struct {
        QuestionContent question;
        QStringList stars;
        QString title;
        QString gradeLine;
    } cases[] = {
        {facts(45, 10, 10), {yellow, yellow, yellow}, "题目难度：中等", "年级平均分4.50分，满分率20.00%"},
        {facts(75, 10, 10), {yellow, yellow, gray}, "题目难度：中等", "年级平均分7.50分，满分率20.00%"},
        {facts(76, 10, 10), {yellow, gray, gray}, "题目难度：简单", "年级平均分7.60分，满分率20.00%"},
        {facts(0, 10, 10), {yellow, yellow, yellow}, "题目难度：难", "年级平均分0.00分，满分率20.00%"},
        {facts(0, 0, 10), {gray, gray, gray}, "", "年级平均分--分，满分率--%"},
        {facts(30, 0, 10), {gray, gray, gray}, "", "年级平均分--分，满分率--%"},
        {facts(30, 10, 0), {gray, gray, gray}, "", "年级平均分3.00分，满分率20.00%"},
        {facts(30, 10, {}), {gray, gray, gray}, "", "年级平均分3.00分，满分率20.00%"},
        {facts({}, {}, {}), {gray, gray, gray}, "", "年级平均分--分，满分率--%"},
    };
    auto* questionView = new KWQuestionView;
    auto* button = new KWQuestionDifficultyButton;
    show(column({questionView, withHeight(button, 30)}));
    for (const auto& each : cases) {
        // Each after a hard question, so that nothing stays of the one before.
        questionView->setContent(facts(1, 10, 10));
        button->setContent(facts(1, 10, 10));
        questionView->setContent(each.question);
        button->setContent(each.question);
        const std::string label = each.gradeLine.toStdString();
        EXPECT_EQ(starsOf(questionView), each.stars) << label;
        EXPECT_EQ(starsOf(button), each.stars) << label;
        // The button inside the question view and the one standing alone must open the same alert.
        for (QWidget* view : {gui::find("judgeButton", questionView), static_cast<QWidget*>(button)}) {
            const auto [title, texts] = alertOf(view);
            EXPECT_EQ(title, each.title) << label;
            EXPECT_THAT(texts.join('|').toStdString(), HasSubstr("班级平均分6.25分，满分率2.50%\n" + label)) << label;
            // A zero divisor has to end as dashes; the raw result of the division must not reach
            // the text.
            EXPECT_THAT(texts.join('|').toStdString(), Not(AnyOf(HasSubstr("nan"), HasSubstr("inf")))) << label;
        }
    }

    // With no figures at all the class line falls back to dashes as well, which the cases above
    // cannot show.
    QuestionContent empty;
    button->setContent(empty);
    const auto [title, texts] = alertOf(button);
    EXPECT_THAT(texts.join('|').toStdString(), HasSubstr("班级平均分--分，满分率--%\n年级平均分--分，满分率--%"));
    EXPECT_EQ(title, "");
}

TEST_F(QuestionViews, TheQuestionShowsAPanelWhileThePaperIsNotUploaded)
{
    auto* view = new KWQuestionView;
    show(view);
    // Content without a picture: the image area holds the waiting text and keeps a height of 90
    // instead of collapsing.
    view->setContent({});
    EXPECT_TRUE(gui::showsText("等待学校上传试卷原卷", view));
    EXPECT_EQ(gui::find("imageView", view)->height(), 90);
}

TEST_F(QuestionViews, TheTitleLinePrintsMissingPointsAsDashes)
{
    auto* view = new KWQuestionTitleView;
    show(view);
    QuestionContent question;
    question.title = "第3题";
    question.realScore = 2.5;
    question.score = 5;
    question.isWrong = true;
    view->setContent(question);
    EXPECT_THAT(gui::texts(view), ElementsAre("第3题", "2.5分/共5分"));
    // The colour follows isWrong: accent for a wrong question, the muted tone otherwise.
    EXPECT_EQ(static_cast<Label*>(gui::findText("2.5分/共5分"))->textColor(), theme::accent);

    // Reuses the view, so the accent colour must be taken back. Only the missing part turns into
    // dashes; the full marks stay.
    question.realScore.reset();
    question.isWrong = false;
    view->setContent(question);
    EXPECT_THAT(gui::texts(view), ElementsAre("第3题", "--分/共5分"));
    EXPECT_EQ(static_cast<Label*>(gui::findText("--分/共5分"))->textColor(), QColor(153, 138, 135));
}

TEST_F(QuestionViews, OtherAnswersStepsThroughEveryTopStudentAndWrapsAfterTheLast)
{
    auto* block = new KWQuestionAnswerView(KWQuestionAnswerView::ReferenceAnswer);
    show(block);
    for (const QStringList& addresses :
         {QStringList{"http://a/1.png", "http://a/2.png", "http://a/3.png"},
          QStringList{"http://a/1.png", "http://a/2.png"}, QStringList{"http://a/1.png"}}) {
        QuestionContent question;
        question.type = AnswerType::Pictures;
        // The answers arrive as one string joined by commas, the form in which the question record
        // keeps them.
        question.xbAnswer = addresses.join(',');
        block->setContent(question);
        EXPECT_TRUE(gui::showsText("学霸答案", block));
        QStringList shown{block->currentImage()};
        // As many taps as pictures, so the last tap goes back to the first. Three addresses show
        // 1, 2, 3, 1; a single one shows itself again.
        for (qsizetype step = 0; step < addresses.size(); ++step) {
            gui::click("changeAnswerButton", block);
            shown << block->currentImage();
        }
        EXPECT_EQ(shown, addresses + QStringList{addresses.first()});
    }

    // Follows picture answers in the same block, so the heading must change and the button and the
    // last picture must go.
    QuestionContent text;
    text.type = AnswerType::Texts;
    text.answer = "B";
    block->setContent(text);
    EXPECT_THAT(gui::texts(block), ElementsAre("正确答案", "B"));
    EXPECT_FALSE(gui::isShown("changeAnswerButton", block));
    EXPECT_EQ(block->currentImage(), "");

    block->setContent({});
    EXPECT_TRUE(gui::showsText("正确答案", block)) << "an unknown type is shown as the one before";
    EXPECT_FALSE(gui::isShown("changeAnswerButton", block));
}

TEST_F(QuestionViews, TheHeaderGivesATypeWithoutFullMarksABarOfNothing)
{
    auto* header = new KWQuestionListHeaderView;
    show(header);
    header->setupContent({.questionDetails = QuestionTypeScore::listFromJson(json(R"([
        {"questionType": "选择题", "score": 40, "realScore": 30}, {"questionType": "附加题", "score": 0, "realScore": 5},
        {"questionType": "阅读理解题", "realScore": 3}])")),
                          .simpleLostScore = 4,
                          .middleLostScore = 2.5,
                          .hardLostScore = 0,
                          .judge = "评语"});
    const ChartData& data = gui::find<HorizontalBarChartView>("horizontalChartView", header)->data();
    // Labels are cut to four characters, so the five of the last type lose one.
    EXPECT_THAT(data.labels, ElementsAre("选择题", "附加题", "阅读理解"));
    ASSERT_EQ(data.series.size(), 1);
    // The bar is realScore / score: 30 / 40 = 0.75. Full marks of 0 or none at all give 0 where
    // the division would have no usable result.
    EXPECT_THAT(data.series[0].values, ElementsAre(0.75, 0, 0));
    EXPECT_EQ(gui::find("horizontalChartView", header)->height(), 160);
    // Points are printed without needless decimals: 4 and 0, but 2.5.
    EXPECT_THAT(gui::texts(header), IsSupersetOf({"4", "2.5", "0", "评语"}));
}
