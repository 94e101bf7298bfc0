/*
 * Checks the list of drawing steps that stepsOf makes from a book, without drawing anything.
 * Pictures are known by address and pixel size alone, and a question whose picture has no size
 * counts as not fetched. The steps are turned into short lines of text, so that a test reads like
 * the page from top to bottom and its numbers can be followed from one block to the next.
 */
#include "wrongbook/model/PageLayout.h"
#include "support/Testing.h"

using namespace pageLayout;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

constexpr auto semester = "2026-2027学年上学期";

KWWQQuestionModel question(const QString& picture, AnswerType type = AnswerType::Pictures, const QString& myAnswer = {},
                           const QString& xbAnswer = {})
{
    KWWQQuestionModel question;
    question.subject = "数学";
    question.semesterName = semester;
    question.shortName = "期中考试 " + picture;
    question.picture = picture;
    question.type = type;
    question.myAnswer = myAnswer;
    question.xbAnswer = xbAnswer;
    return question;
}

/// The steps in a form that reads like the page: "page", "rule 50", "text 62 期中考试 q1", "picture q1 86 529x264.5".
QStringList describe(const QList<Step>& steps)
{
    // Logo and QuestionDone steps have no branch here and leave no line, so a test that needs them
    // searches the steps itself. Numbers come out with six significant digits, so 1107.292 reads
    // 1107.29.
    QStringList lines;
    for (const Step& step : steps) {
        if (std::holds_alternative<NewPage>(step)) {
            lines << "page";
        } else if (const auto* rule = std::get_if<Rule>(&step)) {
            lines << QString("rule %1").arg(rule->line.y1());
        } else if (const auto* text = std::get_if<Text>(&step)) {
            lines << QString("text %1 %2").arg(text->frame.y()).arg(text->text);
        } else if (const auto* picture = std::get_if<Picture>(&step)) {
            lines << QString("picture %1 %2 %3x%4 from %5")
                         .arg(picture->address)
                         .arg(picture->frame.y())
                         .arg(picture->frame.width())
                         .arg(picture->frame.height())
                         .arg(picture->source.y());
        }
    }
    return lines;
}

/// Only what lies between the page's header and footer.
QStringList contentOf(const QList<Step>& steps)
{
    QStringList lines = describe(steps);
    // Header texts stand at 26 and footer texts at 821, so the position alone tells them from
    // content. The "page" lines stay, to show where a page begins.
    lines.removeIf([](const QString& line) { return line.startsWith("text 26 ") || line.startsWith("text 821 "); });
    return lines;
}

} // namespace

TEST(PageLayout, BeginsThePageWithItsHeaderAndFooterAndMovesABlockThatDoesNotFitWhole)
{
    const Book book{.questions = {question("q1"), question("missing"), question("q2")},
                    .pictureSizes = {{"q1", {600, 300}}, {"q2", {400, 500}}},
                    .logoSize = {90, 36},
                    .siteAddress = "www.quillmark.example"};
    const QList<Step> steps = stepsOf(book);
    // q1 is shrunk from 600 to 529 wide, so its height becomes 300 * 529 / 600 = 264.5 and it ends
    // at 350.5. With 12 down to the title and 24 more to the picture, q2 would run from 386.5 to
    // 886.5, past the end of the content at 821.646, so its rule, title and picture move together.
    // At 400 wide it keeps its size.
    EXPECT_THAT(describe(steps),
                ElementsAre("page", "text 26 2026-2027学年上学期数学错题本", "text 821 第 1 页",
                            "text 821 www.quillmark.example", "rule 50", "text 62 期中考试 q1",
                            "picture q1 86 529x264.5 from 0", "page", "text 26 2026-2027学年上学期数学错题本",
                            "text 821 第 2 页", "text 821 www.quillmark.example", "rule 50", "text 62 期中考试 q2",
                            "picture q2 86 400x500 from 0"));
    const auto logo = std::ranges::find_if(steps, [](const Step& step) { return std::holds_alternative<Logo>(step); });
    // The logo's 90 by 36 pixels are halved to 45 by 18, and 577 - 45 gives the left edge 532.
    EXPECT_EQ(std::get<Logo>(*logo).frame, QRectF(532, 18, 45, 18)) << "its right edge at 577";
    EXPECT_EQ(std::ranges::count_if(steps, [](const Step& step) { return std::holds_alternative<QuestionDone>(step); }),
              2)
        << "the question without a fetched picture is left out";
}

TEST(PageLayout, DrawsNoPageWhenNoQuestionHasItsPicture)
{
    // The one known size belongs to neither question, so there is nothing to draw and not even a
    // header appears.
    EXPECT_TRUE(stepsOf({.questions = {question("a"), question("")}, .pictureSizes = {{"b", {10, 10}}}}).isEmpty());
}

TEST(PageLayout, ShowsTheAnswersOnlyInAFileWithAnswers)
{
    const Book book{.questions = {question("q", AnswerType::Pictures, "mine", "top1,top2"),
                                  [] {
                                      KWWQQuestionModel text = question("t", AnswerType::Texts, "B");
                                      text.answer = "C";
                                      return text;
                                  }()},
                    .withAnswers = true,
                    .pictureSizes = {{"q", {529, 100}}, {"mine", {200, 50}}, {"top2", {300, 5}}, {"t", {529, 100}}}};
    // Each block starts 12 below the one before, and a label takes 24. The first picture ends at
    // 186, so the label stands at 198 and its picture runs from 222 to 272. The next label at 284
    // has no picture drawn under it, so the rule follows at 308. Written answers are single lines,
    // 22 apart.
    EXPECT_THAT(contentOf(stepsOf(book)),
                ElementsAre("page", "rule 50", "text 62 期中考试 q", "picture q 86 529x100 from 0", "text 198 我的答案",
                            "picture mine 222 200x50 from 0", "text 284 学霸答案", "rule 308", "text 320 期中考试 t",
                            "picture t 344 529x100 from 0", "text 456 我的答案   B", "text 478 正确答案   C"))
        << "the first top answer that was fetched is 5 high and so not drawn";

    Book practice = book;
    practice.withAnswers = false;
    // Without answers the second question's rule follows directly where the first picture ends, at
    // 186.
    EXPECT_THAT(contentOf(stepsOf(practice)),
                ElementsAre("page", "rule 50", "text 62 期中考试 q", "picture q 86 529x100 from 0", "rule 186",
                            "text 198 期中考试 t", "picture t 222 529x100 from 0"));
}

TEST(PageLayout, CutsAWideAnswerAcrossPagesWithAnOverlap)
{
    const Book book{.questions = {question("q", AnswerType::Pictures, {}, "top")},
                    .withAnswers = true,
                    .pictureSizes = {{"q", {529, 100}}, {"top", {1058, 4000}}}};
    QStringList drawn = contentOf(stepsOf(book));
    drawn.removeIf([](const QString& line) { return !line.startsWith("picture top") && line != "page"; });
    // At 529 wide the picture is 2000 high. The first page has room from 258 to 821.646, which is
    // 563.646 or 1127.29 pixels, and the next piece starts 20 pixels earlier, at 1107.29. A full
    // page then takes 1543.29 pixels, so the last piece starts at 2630.59 and its remaining
    // 1369.41 pixels are 684.707 high.
    EXPECT_THAT(drawn, ElementsAre("page", "picture top 258 529x563.646 from 0", "page",
                                   "picture top 50 529x771.646 from 1107.29", "page",
                                   "picture top 50 529x684.707 from 2630.59"))
        << "in pixels, two for each point";
}

TEST(PageLayout, KeepsAnAnswersLabelWithItsPictureOnOnePage)
{
    // After the question, the child's answer has no picture; the top student's label would stand at 791.
    const auto layout = [](QSize answer) {
        return contentOf(stepsOf({.questions = {question("q", AnswerType::Pictures, {}, "top")},
                                  .withAnswers = true,
                                  .pictureSizes = {{"q", {529, 657}}, {"top", answer}}}));
    };
    // The question's picture ends at 86 + 657 = 743, which puts the child's label at 755 and the
    // next one at 755 + 24 + 12 = 791. A picture below that would start at 815 and have less than
    // 7 left on the page.
    const QStringList question{"page", "rule 50", "text 62 期中考试 q", "picture q 86 529x657 from 0",
                               "text 755 我的答案"};
    EXPECT_THAT(layout({529, 100}),
                ElementsAreArray(question + QStringList{"page", "text 62 学霸答案", "picture top 86 529x100 from 0"}))
        << "a wide picture that would begin too low to be cut takes its label to the next page";
    EXPECT_THAT(layout({300, 200}),
                ElementsAreArray(question + QStringList{"page", "text 62 学霸答案", "picture top 86 300x200 from 0"}));
    EXPECT_THAT(layout({1058, 10}), ElementsAreArray(question + QStringList{"text 791 学霸答案"}))
        << "a picture too low to be drawn leaves its label where it fits";
    // This picture is not scaled, so the overlap of 10 is 10 pixels: the first piece ends at
    // 735.646 and the second starts at 725.646. A continued piece stands at 50, without a label.
    EXPECT_THAT(layout({529, 1000}),
                ElementsAreArray(question + QStringList{"page", "text 62 学霸答案", "picture top 86 529x735.646 from 0",
                                                        "page", "picture top 50 529x274.354 from 725.646"}));
}
