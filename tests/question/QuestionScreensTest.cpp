/*
 * The question list and the question detail of one maths paper are tested against the fake
 * service's sample child. Expected names, counts and picture addresses are computed from the same
 * demo data that the service answers with, so they follow it when it changes. A test opens the
 * list, taps a question by name, and steps, opens the album or waits for pictures in the detail.
 * Waiting matters throughout, because details and pictures arrive on their own time and the image
 * cache tells when a picture is there.
 */
#include "support/gui/AppTest.h"

#include "demo/paper/QuestionJson.h"
#include "platform/Format.h"
#include "platform/ImageCache.h"
#include "question/model/KWQuestionAnalysisService.h"
#include "question/view/KWQuestionDetailViewController.h"
#include "question/view/KWQuestionListViewController.h"
#include "question/view/QuestionPictureView.h"
#include "ui/JTAImagesAlbumView.h"
#include "ui/KWAlertView.h"
#include "ui/KWTableView.h"
#include "ui/SegmentedControl.h"
#include "ui/ZoomableImageView.h"

#include <QJsonArray>

using namespace testing;

namespace {

constexpr auto detail = "/v1/analysis/question";

class QuestionScreens : public AppTest {
protected:
    void SetUp() override { launchSignedIn(); }

    // Refers into the sample data held by the service, so nothing is copied and references to its
    // questions last through the test. The first exam must contain this paper.
    const demo::Paper& maths() const { return *service.sampleChild().school->exams().front().findPaper("数学"); }

    // Must be the address the screens ask for, because it also serves as the key into the image
    // cache.
    QString pictureOf(const demo::Question& question) const
    {
        return service.url("/pic/questions/" + question.id + "/paper.png");
    }

    KWQuestionListViewController* openList()
    {
        const demo::Paper& paper = maths();
        return open(new KWQuestionListViewController(paper.subject.name, paper.exam.id, paper.exam.type,
                                                     paper.exam.time(), paper.id));
    }

    static QString position() { return gui::textOf(gui::find("positionLabel")); }
    // value(0) gives an empty string when the title has no text yet, so waiting on it is possible
    // without an index out of range.
    static QString shownTitle() { return gui::texts(gui::find("titleView")).value(0); }
    // The answers have an "imageView" of their own, so the search has to stay within the question.
    static QuestionPictureView* questionPicture()
    {
        return gui::find<QuestionPictureView>("imageView", gui::find("questionView"));
    }
};

} // namespace

TEST_F(QuestionScreens, ListsAllQuestionsOrTheWrongOnesAndStepsThroughTheList)
{
    const LogRecorder log;
    QStringList wrongNames;
    for (const demo::Question& question : maths().questions()) {
        if (demo::isWrong(maths(), question, service.sampleChild()))
            wrongNames << question.name;
    }
    // The steps below need a second wrong question: they press the right button at least once and
    // then go back to the one before last.
    ASSERT_GE(wrongNames.size(), 2);
    auto* list = openList();
    EXPECT_EQ(list->title(), "数学试题解析");
    auto* segments = gui::find<SegmentedControl>("segControl");
    EXPECT_THAT(segments->titles(), ElementsAre(format::fill("全卷试题(%ld)", maths().questions().size()),
                                                format::fill("仅看错题(%ld)", wrongNames.size())));
    EXPECT_TRUE(gui::isShown("headerView"));
    EXPECT_TRUE(gui::showsText("失分难度构成"));

    const demo::Question& first = maths().questions().front();
    const QImage picture = ImageCache::shared().imageInMemory(pictureOf(first));
    ASSERT_FALSE(picture.isNull());
    const auto stored = KWQuestionAnalysisService::fetchQuestionDetailInfoFromDBWithPaperId(maths().id, first.id);
    // The picture is scaled to the screen's width less 28, and 55 is added. At a width of 388, a
    // picture of 720 by 360 would give 180 + 55 = 235. The cast keeps the ratio from being cut to
    // a whole number.
    EXPECT_DOUBLE_EQ(stored->cellHeight, double(picture.height()) / picture.width() * (theme::screenWidth - 28) + 55)
        << "the row keeps the height that its picture needs";

    // The last label belongs to the second segment, the wrong questions.
    gui::click(gui::findAll<Label>({}, segments).last());
    auto* table = gui::find<KWTableView>("tableView", list);
    EXPECT_EQ(table->numberOfRows(0), wrongNames.size());
    EXPECT_EQ(segments->selectedIndex(), 1);

    gui::clickText(wrongNames.first());
    top<KWQuestionDetailViewController>();
    // The detail takes over the filtered list, so it counts the wrong questions and not the whole
    // paper.
    EXPECT_EQ(position(), format::fill("%lu/%lu", 1, wrongNames.size()));
    EXPECT_FALSE(gui::find("leftButton")->isEnabled());
    EXPECT_EQ(shownTitle(), wrongNames.first());
    for (qsizetype step = 1; step < wrongNames.size(); ++step) {
        gui::click("rightButton");
        settle();
        EXPECT_EQ(shownTitle(), wrongNames[step]);
    }
    EXPECT_EQ(position(), format::fill("%lu/%lu", wrongNames.size(), wrongNames.size()));
    EXPECT_FALSE(gui::find("rightButton")->isEnabled());
    gui::click("leftButton");
    settle();
    // One step back from the end is the wrong question before last, and the right button works
    // again.
    EXPECT_EQ(shownTitle(), wrongNames[wrongNames.size() - 2]);
    EXPECT_TRUE(gui::find("rightButton")->isEnabled());

    gui::click("judgeButton");
    auto* alert = gui::find<KWAlertView>();
    EXPECT_THAT(alert->titleLabel->text().toStdString(), StartsWith("题目难度："));
    EXPECT_THAT(gui::texts(alert).join('|').toStdString(), HasSubstr("班级平均分"));
    // The alert has to be gone before the test can go back to the list.
    confirmAlert();

    goBack();
    EXPECT_EQ(segments->selectedIndex(), 1) << "the list stays on the wrong questions";
    // These two are the only events under this prefix: the change of tab and the opening of the
    // detail. Stepping, the alert and the way back add none.
    EXPECT_THAT(log.events().filter("click_study_direction_analysis"),
                ElementsAre("click_study_direction_analysis_questions_detail_tab_wrong",
                            "click_study_direction_analysis_questions_detail"));
}

TEST_F(QuestionScreens, CountsNoQuestionBeforeALoadHasBroughtThePaperAndCountsNoneAfterOneThatBroughtNone)
{
    // Drops the connection once, so the first load ends without any answer and the retry button
    // appears.
    service.once("/mapi/v1/analysis/items").drop();
    auto* list = openList();
    auto* segments = gui::find<SegmentedControl>("segControl");
    EXPECT_THAT(segments->titles(), ElementsAre("全卷试题", "仅看错题")) << "a failed load knows of no 0";

    // This time an answer comes and holds no items, which is knowledge enough to show a 0.
    service.once("/mapi/v1/analysis/items").answerData(QJsonArray());
    gui::click("retryButton", list);
    settle();
    EXPECT_THAT(segments->titles(), ElementsAre("全卷试题(0)", "仅看错题(0)"));
}

TEST_F(QuestionScreens, TheAlbumShowsTheQuestionAndTheAnswersThatAreThere)
{
    // Finds a written question for which the child got points, so that there is an answer picture
    // to show beside the question and the reference.
    const auto written = std::ranges::find_if(maths().questions(), [&](const demo::Question& question) {
        return !question.isObjective && maths().points(service.sampleChild(), question) > 0;
    });
    ASSERT_NE(written, maths().questions().end());
    openList();
    gui::clickText(written->name);
    top<KWQuestionDetailViewController>();

    // Reads the addresses and the current page, then closes the album with Escape and waits until
    // it is gone. Without that wait the next call could find the old album.
    const auto albumPages = [] {
        auto* album = gui::find<JTAImagesAlbumView>();
        QStringList pages;
        for (QWidget* page : album->rootScrollView->pages())
            pages << static_cast<ZoomableImageView*>(page)->address();
        const int index = album->currentIndex();
        gui::pressKey(Qt::Key_Escape);
        EXPECT_TRUE(waitUntil([] { return !gui::isShown<JTAImagesAlbumView>(); }));
        return std::pair(pages, index);
    };
    gui::click("imageView", gui::find("myAnswerView"));
    // The pages are the question, the child's answer and the reference answer. The album opens at
    // the picture that was tapped, here the middle one.
    const auto [pages, index] = albumPages();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0], pictureOf(*written));
    EXPECT_THAT(pages[1].toStdString(), EndsWith("/answer.png"));
    EXPECT_EQ(index, 1);

    // Switches to another reference answer. The album must follow, so its third page now has a
    // different address.
    gui::click("changeAnswerButton");
    gui::click("imageView", gui::find("correctAnswerView"));
    const auto [stepped, referenceIndex] = albumPages();
    EXPECT_EQ(referenceIndex, 2);
    EXPECT_NE(stepped[2], pages[2]) << "the top student's answer in sight";

    gui::click(gui::find("questionView"));
    EXPECT_EQ(albumPages().second, 0);
}

TEST_F(QuestionScreens, AFailedDetailShowsWhatIsStoredOfTheQuestionAtThatPosition)
{
    // Stays in force for the whole test, as the step to the second question asks for a detail as
    // well.
    service.always(detail).failWith(500, "服务器开小差了");
    openList();
    const std::vector<demo::Question>& questions = maths().questions();
    gui::clickText(questions[0].name);
    top<KWQuestionDetailViewController>();
    EXPECT_EQ(shownTitle(), questions[0].name);
    EXPECT_EQ(questionPicture()->address(), pictureOf(questions[0]));
    // The second question must come from its own stored row; showing the first one again would
    // pass the checks above but not those below.
    gui::click("rightButton");
    settle();
    EXPECT_EQ(position(), format::fill("%lu/%lu", 2, questions.size()));
    EXPECT_EQ(shownTitle(), questions[1].name);
    EXPECT_EQ(questionPicture()->address(), pictureOf(questions[1]));
    EXPECT_THAT(toasts.texts(), IsEmpty()) << "there is no message";
    EXPECT_FALSE(gui::isLoading());
}

TEST_F(QuestionScreens, APictureThatArrivesLateNeverLandsOnAnotherQuestion)
{
    const std::vector<demo::Question>& questions = maths().questions();
    const QString firstPicture = "/pic/questions/" + questions[0].id + "/paper.png";
    service.always(firstPicture).hang();
    openList();
    gui::clickText(questions[0].name);
    top<KWQuestionDetailViewController>();
    // Makes sure the first picture is really under way before the test moves on.
    waitUntilHeld(firstPicture);

    gui::click("rightButton");
    ASSERT_TRUE(waitUntil([&] { return shownTitle() == questions[1].name; }));
    // The second picture is complete before the first is let go, so the first arrives last and has
    // its chance to overwrite.
    ASSERT_TRUE(waitUntil([&] { return !ImageCache::shared().imageInMemory(pictureOf(questions[1])).isNull(); }));

    // Lifts the fault before the held answer goes out, so that a new request for the picture would
    // not hang again.
    service.clearFaults();
    service.release(firstPicture);
    // The cache proves that the late picture has arrived. Without this wait the checks below could
    // pass before anything had a chance to go wrong.
    ASSERT_TRUE(waitUntil([&] { return !ImageCache::shared().imageInMemory(pictureOf(questions[0])).isNull(); }))
        << "the list's row still waits for it";
    settle();
    EXPECT_EQ(shownTitle(), questions[1].name);
    EXPECT_EQ(position(), format::fill("%lu/%lu", 2, questions.size()));
    QuestionPictureView* picture = questionPicture();
    EXPECT_EQ(picture->address(), pictureOf(questions[1]));
    const QImage second = ImageCache::shared().imageInMemory(pictureOf(questions[1]));
    ASSERT_FALSE(second.isNull());
    const QImage first = ImageCache::shared().imageInMemory(pictureOf(questions[0]));
    // The check that follows compares sizes, which says nothing unless the two pictures differ in
    // size.
    ASSERT_NE(first.size(), second.size()) << "pictures that tell the two apart";
    EXPECT_EQ(picture->image().size(), second.size());
    EXPECT_TRUE(picture->image().name().isEmpty()) << "not the placeholder";
}
