/*
 * Pictures the question list of a paper and the details of its questions: in their usual form,
 * after failed requests and where answers are missing. `listOf` opens a paper directly from the
 * service's demo data, and the tests go on from there by clicks.
 */
#include "Tour.h"

#include "question/view/KWQuestionDetailViewController.h"
#include "question/view/KWQuestionListViewController.h"

namespace {

KWQuestionListViewController* listOf(const demo::Paper& paper)
{
    return new KWQuestionListViewController(paper.subject.name, paper.exam.id, paper.exam.type, paper.exam.time(),
                                            paper.id);
}

} // namespace

TEST_F(Tour, PaperQuestions)
{
    launchSignedIn();
    const demo::Paper& maths = *service.sampleChild().school->exams().front().findPaper("数学");
    open(listOf(maths));
    picture<KWQuestionListViewController>();
    gui::clickText("第1题");
    picture<KWQuestionDetailViewController>("choice");
    goBack();

    gui::clickText("第21题");
    top<KWQuestionDetailViewController>();
    gui::click("rightButton");
    picture<KWQuestionDetailViewController>();
    gui::click("judgeButton");
    picture<KWQuestionDetailViewController>("difficulty");
    confirmAlert();
    gui::click("imageView", gui::find("myAnswerView"));
    // The album lies above the detail screen, so the window is pictured under a name given by
    // hand. Escape closes the album first, and `goBack` then leaves the details.
    pictureWindow("KWQuestionDetailViewController", "album");
    gui::pressKey(Qt::Key_Escape);
    goBack();

    gui::click(gui::findAll<Label>({}, gui::find("segControl")).last());
    picture<KWQuestionListViewController>("wrong");
}

TEST_F(Tour, PaperQuestionsThatFailedToCome)
{
    launchSignedIn();
    // Set only after signing in, so that the sign-in still gets its answers.
    service.always("").drop();
    open(listOf(*service.sampleChild().school->exams().front().findPaper("数学")));
    gui::find("retryButton");
    picture<KWQuestionListViewController>("failed");
}

TEST_F(Tour, PaperQuestionsThatAreMissing)
{
    launchSignedIn();
    switchToChild(1);
    // The index has to match the one given to `switchToChild`, or the points read below would
    // belong to another pupil than the one signed in.
    const demo::Pupil& child = service.sampleChild(1);
    open(listOf(child.school->exams().front().papers().back()));
    gui::clickText("第1题");
    picture<KWQuestionDetailViewController>("not-uploaded");
    goBack();
    picture<KWQuestionListViewController>("not-uploaded");

    for (const demo::Exam& exam : child.school->exams()) {
        const demo::Paper& paper = *exam.findPaper("数学");
        for (const demo::Question& question : paper.questions()) {
            // Looks for a question that is not objective and earned nothing: one with 3 points is
            // passed over, one with 0 is opened. The return ends the test at the first find, so
            // FAIL is reached only when no exam has such a question.
            if (question.isObjective || paper.points(child, question) > 0)
                continue;
            open(listOf(paper));
            gui::clickText(question.name);
            return picture<KWQuestionDetailViewController>("left-blank");
        }
    }
    FAIL() << "The sample child has left no question blank.";
}
