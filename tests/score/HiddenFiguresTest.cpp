/*
 * Reads the newest exam on screen after screen for two children, one whose school hides its ranks
 * and one whose school shows everything, and checks that no number, medal, sentence or alert gives
 * a hidden rank away. `chooseChild` has to run first, since the other helpers open their screens
 * with the exam it leaves in `newest`. They return the visible texts and, on the way, let
 * `lookAtSections` tally sections in members that grow from call to call. The band tables at the
 * end of the helpers hold sentences that themselves tell a rank: the first child must meet none of
 * them, the second at least one from each table.
 */
#include "support/gui/AppTest.h"

#include "account/view/KWChildsViewController.h"
#include "improve/view/KWImproveImportantViewController.h"
#include "improve/view/KWImproveViewController.h"
#include "platform/Format.h"
#include "question/view/KWQuestionListViewController.h"
#include "report/view/KWAnalyticReportViewController.h"
#include "score/model/KWSchoolConfigModel.h"
#include "score/model/KWScoreRankService.h"
#include "score/view/FiguresSection.h"
#include "score/view/KWRankOtherViewController.h"
#include "score/view/KWRankTableView.h"
#include "score/view/KWScoreQueryDetailCell.h"
#include "score/view/KWScoreQueryDetailViewController.h"
#include "score/view/KWScoreShareTableView.h"
#include "score/view/KWStudentStatusViewController.h"
#include "ui/KWAlertView.h"
#include "ui/charts/ChartView.h"

using namespace testing;

namespace {

using Seen = std::vector<std::string>;

// Turns the texts into std::string, on which GoogleTest's string matchers such as HasSubstr and
// ContainsRegex work and which it prints readably when a check fails.
Seen seen(const QStringList& texts)
{
    Seen all;
    for (const QString& text : texts)
        all.push_back(text.toStdString());
    return all;
}

/// What the parent reads of the newest exam, screen by screen, for the child chosen by clicks.
class HiddenFigures : public AppTest {
protected:
    void chooseChild(const QString& name)
    {
        open(new KWChildsViewController);
        gui::clickText(name);
        settle();
        stack()->popToRootViewController();
        settle();
        center().accountPerferenceSetting()->userKeyValue["X-First-In"] = true;
        // The newest exam is looked up for its id and then fetched again by that id. The helpers
        // rely on its total (`xArchive`) and on at least one subject (`report`), so the chosen
        // child needs a stored exam that has both.
        newest = KWScoreRankService::fetchExamInfoWithExamId(KWScoreRankService::fetchNewestExam()->examId).value();
    }

    std::string homeShare()
    {
        // Needs the home page on top, so it has to be called before a helper opens another screen.
        return gui::find<Label>("rightContentLabel", top<KWStudentStatusViewController>())->text().toStdString();
    }

    /// The transcript's average lines, its medal pictures and its share of the grade.
    Seen transcript()
    {
        open(new KWScoreQueryDetailViewController(newest));
        // This local list hides the function of the same name, which is why the return statement
        // writes `::seen`.
        QStringList seen;
        lookAtSections(topScreen());
        for (const KWScoreQueryDetailCell* row : gui::findAll<KWScoreQueryDetailCell>())
            seen << row->titleImageView->image().name() << row->badgeImageView->image().name();
        // A row without a medal gives an empty picture name. With these removed, a child without
        // any medal yields the level label alone, and that is what lets the test expect exactly
        // one text.
        seen.removeAll(QString());
        return ::seen(seen << gui::find<Label>("levelLabel")->text());
    }

    Seen xArchive()
    {
        open(new KWRankOtherViewController(newest));
        gui::click("simulateButton");
        // Simulates a total 30 points above the real one. The conversion to int drops the
        // fraction: 532.5 would be typed as 562.
        gui::typeKeys(QString::number(int(*newest.realScore) + 30));
        gui::clickText("确定");
        settle();
        lookAtSections(topScreen());
        return seen(gui::texts(gui::find("simulationTableView")) + gui::texts(gui::find("classRankTableView")));
    }

    Seen report()
    {
        open(new KWAnalyticReportViewController(newest));
        // The texts of the whole exam are kept before a segment is clicked, as each click changes
        // what the screen shows.
        const QStringList whole = gui::texts(topScreen());
        lookAtSections(topScreen());
        // Every subject is visited for its sections, but the returned texts hold just the whole
        // exam and the first subject, to which the screen is switched back below.
        for (const KWSubjectScoreModel& subject : newest.subjectScoreModels) {
            gui::clickSegment(subject.subject, gui::find("segmentedControl"));
            settle();
            lookAtSections(topScreen());
        }
        gui::clickSegment(newest.subjectScoreModels[0].subject, gui::find("segmentedControl"));
        settle();
        return seen(whole + gui::texts(topScreen()));
    }

    /// The first subject's report and the analysis of its questions, opened from it.
    Seen subjectReportAndQuestions()
    {
        open(new KWAnalyticReportViewController(newest));
        gui::clickSegment(newest.subjectScoreModels[0].subject, gui::find("segmentedControl"));
        settle();
        // Must be read before the click, which puts the question list on top of the report.
        const QStringList report = gui::texts(topScreen());
        gui::clickText("查看试题解析");
        settle();
        lookAtSections(topScreen());
        return seen(report + gui::texts(top<KWQuestionListViewController>()));
    }

    Seen keyPoints()
    {
        // Starts from the root and ends on the Child tab, so that it can be called from any screen
        // and the next helper finds the tab it expects.
        stack()->popToRootViewController();
        settle();
        selectTab(Routes::Tab::Improve);
        gui::clickText("详情");
        settle();
        lookAtSections(topScreen());
        const Seen screen = seen(gui::texts(top<KWImproveImportantViewController>()));
        stack()->popToRootViewController();
        selectTab(Routes::Tab::Child);
        return screen;
    }

    Seen shareCard()
    {
        KWScoreShareTableView card;
        card.configScoreShareWithModel(newest);
        lookAtSections(&card);
        // The pictures are added because a medal on the card has no text: it can be noticed by its
        // picture name alone.
        return seen(gui::texts(&card) + gui::pictures(&card));
    }

    Seen improvementTab()
    {
        stack()->popToRootViewController();
        settle();
        selectTab(Routes::Tab::Improve);
        lookAtSections(topScreen());
        const Seen tab = seen(gui::texts(top<KWImproveViewController>()));
        selectTab(Routes::Tab::Child);
        return tab;
    }

    // Written as one whole text, since the tests compare it with complete texts: a rank of 12 is
    // found in "12", not in "512".
    static std::string rank(std::optional<double> value) { return format::number(value).toStdString(); }

    /// Goes through every section that the screen shows, as many as it is built of: one whose every text reads
    /// "已隐藏" and which draws no chart is noted in `showingOnlyHidden` with what it says; one that is left out, in
    /// `leftOut`.
    void lookAtSections(QWidget* screen)
    {
        // A section is an object placed below the view whose figures it looks after, so its parent
        // is the view to examine.
        for (const FiguresSection* section : screen->findChildren<FiguresSection*>()) {
            auto* content = static_cast<QWidget*>(section->parent());
            const std::string name = content->objectName().toStdString();
            // Not on the page that is shown.
            if (!content->parentWidget()->isVisible())
                continue;
            // Counted before the check for hidden content, so sections that are left out count as
            // well, while those on a page that is not shown do not.
            ++sectionCount;
            // In Qt `isHidden` tells that this very view was hidden, while `isVisible`, used
            // above, is also false when an ancestor is not shown. The two together separate a
            // left-out section from one on another page.
            if (content->isHidden()) {
                leftOut.push_back(name);
                continue;
            }
            const QStringList said = gui::texts(content);
            // The test for emptiness is needed because `all_of` holds for an empty list: a section
            // without texts would otherwise count as saying nothing but "已隐藏".
            const bool saysOnlyHidden = !said.isEmpty() && std::ranges::all_of(said, [](const QString& text) {
                return text.contains(KWSchoolConfigModel::hiddenText);
            });
            // A chart counts as a figure of its own. A section that reads just "年级排名 已隐藏" is
            // noted; with a chart, or with one more text that shows a number, it is not.
            if (saysOnlyHidden && gui::findAll<ChartView>({}, content).isEmpty())
                showingOnlyHidden.push_back(name + ": " + said.join(' ').toStdString());
        }
    }

    // The tallies add up over all screens that a test visits. A test that judges several rounds
    // has to clear the lists between them.
    int sectionCount = 0;
    Seen showingOnlyHidden;
    Seen leftOut;

    /// Clicks each text below `scope` that reads "已隐藏", and takes the title and the text of the alert that it
    /// opens; "" where it opens none.
    Seen explanationsOfHidden(QWidget* scope)
    {
        const auto readsHidden = [](QWidget* view) {
            return gui::textOf(view).contains(KWSchoolConfigModel::hiddenText);
        };
        Seen explained;
        // The views are looked up anew for every click, so no pointer is kept across a click and
        // an alert that may rebuild them. Going on by index relies on the same texts being shown
        // again once the alert is gone.
        for (qsizetype index = 0; index < gui::visibleViews(readsHidden, scope).size(); ++index) {
            gui::click(gui::visibleViews(readsHidden, scope)[index]);
            const QList<KWAlertView*> alerts = gui::findAll<KWAlertView>();
            // The title is read first, because `confirmAlert` in the next line closes the alert
            // and returns its text.
            const QString title = alerts.isEmpty() ? QString() : alerts[0]->titleLabel->text();
            explained.push_back(alerts.isEmpty() ? "" : (title + " " + confirmAlert()).toStdString());
        }
        return explained;
    }

    /// The title of the alert that a click on the view opens, if any.
    std::string alertOnClicking(QWidget* view)
    {
        gui::click(view);
        if (gui::findAll<KWAlertView>().isEmpty())
            return "";
        const std::string title = gui::find<KWAlertView>()->titleLabel->text().toStdString();
        // Closes the alert so that the next click reaches the screen again.
        confirmAlert();
        return title;
    }

    // A copy that `chooseChild` sets. It stays as it is when the service is cut off and the app
    // launched again, so both rounds compare against the same ranks.
    KWExamModel newest;
};

/// Where a rank, or a share of the class or grade, would stand.
const auto anyShare = ContainsRegex("[0-9]%");
/// A text that promises or counts places.
const auto promisesPlaces = AnyOf(HasSubstr("名次"), ContainsRegex("[0-9多少]名"), HasSubstr("的排名了"));

/// The sentences of which the child's standing in the grade, or its change, picks one: each tells that standing. A
/// subject's name stands in a sentence's "%@"; the parts around it are matched.
struct BandTable {
    // Stands for the whole table in the results of `tablesSpokenOf` and `namesOf`, and so in the
    // message of a failed check.
    const char* name;
    // One of these found on a screen is enough for the table to count as spoken.
    std::vector<const char*> sentences;
};

// Looked for in what `report` returns. The parts have to match the screens character for
// character: after a change of wording there, the check that the hidden child sees none would
// still hold. The test of the other child, which needs a hit in every table, notices a table that
// no longer matches anything.
const BandTable examBands[] = {
    {"change of the total",
     {"和上次考试相比，有了明显进步，鼓励他继续保持哦！",
      "和上次考试相比，基本持平，多多关心他，争取下次考试有进步啊！",
      "和上次考试相比，有了一些退步，要督促孩子引起重视，防微杜渐。"}},
    {"standing in the grade",
     {"成绩顶尖！会当凌绝顶，一览众山小，其他学生只能看到他的背影，恭喜你有个学神一般的孩子！",
      "成绩突出！你的孩子是年级中人人羡慕的学霸。", "成绩优秀！你的孩子有成为学霸的潜力，加油吧！",
      "成绩良好！你孩子的成绩超过了多数人，努力一把争取更上一层楼。",
      "你的孩子处在中游位置，努力一把就能获得更好的成绩，加油。",
      "你孩子的成绩亟待提高，不过不要气馁，稍微督促他努力一把就能看到明显的进步，加油。"}},
    {"comparison with the same band",
     {"你的孩子成绩非常优秀，同分数段的学生都是学霸，在这群学霸之中，",
      "科目竟然还比大部分人更加突出，能在年级中名列前茅，一定是你平时教导有方吧。",
      "科目在学霸之中稍微落后，需要找出提分重点，有的放矢，用聪明和汗水，",
      "你的孩子处于学生密集的分数段，这个分数段里面，提高成绩可以进步不少名次呢，",
      "科目和同分数段的同学相比具有优势，一定是平时的学习方法更有效率并且更努力，继续保持，争取更大进步。",
      "，需要通过看分析报告配合题目得分详情找出问题原因，有的放矢，劣势学科只要找对了学习方法，往往提分更快。",
      "你的孩子各科成绩比较平均，没有特别突出或者落后的科目。对他来说，", "你的孩子基础不太好，成绩亟待提高。",
      "科目和同分数段的同学相比具有优势。最拿手的科目还是有些心得吧，从这些科目入手，先让别人刮目相看吧。",
      "，需要你帮助夯实基础，建议从简单的知识点着手，只要努力一定有收获，",
      "你的孩子成绩提升空间较大，需要你帮助他夯实基础，建议先从简单的知识点着手，"}},
    {"advice",
     {"你的孩子整体成绩非常优秀，", "更突出，建议继续保持目前的学习方法，保持日常的知识积累与练习。",
      "，需要他找出提分重点，有的放矢，用你的聪明和汗水，通过有效学习提升该科目的分数，稳定整体学科结构。",
      "建议继续保持目前的学习方法，保持日常的知识积累与练习。",
      "，需要你帮他找出问题原因，有的放矢，相信他能通过努力练习提升该科目的分数，提升整体成绩。",
      "你的孩子各科成绩比较平均，没有特别突出或者落后的科目。对你来说，", "你的孩子成绩提升空间较大，",
      "相对表现较好，保持日常的知识积累与练习，继续进步。", "，需要他夯实基础，建议从简单的知识点着手。"}},
    {"closing hope", {"期待他下次考试取得更大进步！"}},
};

// Looked for in the first subject's report and its question analysis together. Small differences
// of wording matter: "你的孩子中等题失分最多，" opens the lost points, while "你孩子的中等题失分最多，" is the verdict of
// the analysis.
const BandTable subjectBands[] = {
    {"standing of the subject",
     {"这是非常优秀的成绩，看来你对辅导孩子学习一定有特殊的心得。",
      "这个分数段有很多和他水平差不多的同学，稍微加点油能超过不少人呢。",
      "不过不要气馁，在低谷的时候，只要努力，无论什么方向都是向上。"}},
    {"against the class average, by the standing",
     {"很显然，你孩子的成绩拉高了的班级平均分，他的", "孩子的班级一定是学霸班，他的分数居然还落后于班级平均分，",
      "孩子的成绩拉高了的班级平均分，为班级整体做出了贡献。", "孩子的成绩低于班级平均分，稍微拖了班级的后腿，",
      "孩子的成绩拉高了的班级平均分，为班级整体做出了贡献，要更加努力超越更多人。",
      "孩子的成绩低于的班级平均分，拖了班级的后腿。"}},
    {"opening of the lost points",
     {"你的孩子单科成绩非常优秀，错的基础题通常是因为不重视或者不细心造成的，",
      "你的孩子本科成绩比较弱，你需要提醒他上课认真听讲，", "你的孩子简单题失分最多，不要说马虎，",
      "你的孩子中等题失分最多，", "你的孩子难题失分最多，"}},
    {"verdict of the question analysis",
     {"成绩非常优秀，错的基础题通常是因为不重视或者不细心造成的，", "你孩子本科成绩比较弱，你要提醒他上课认真听讲，",
      "你孩子的简单题失分最多，不要说马虎，", "你孩子的中等题失分最多，", "你孩子的难题失分最多，"}},
};

const BandTable keyPointBands[] = {
    {"standing among the key points",
     {"孩子的整体成绩非常优秀，是学霸一般的人物。", "孩子处于学生密集的分数段，提高成绩可以提升不少名次。",
      "孩子的成绩并不理想，成绩亟待提高，但是不要着急，他的提升空间很大。"}},
};

/// The tables of which the screen shows a sentence.
template<std::size_t count>
std::vector<std::string> tablesSpokenOf(const BandTable (&tables)[count], const Seen& screen)
{
    // Names come out in table order and at most once each, however many sentences match. If a
    // screen shows sentences of the first and the fourth table of `examBands`, the result is
    // "standing"-free: {"change of the total", "advice"}.
    std::vector<std::string> spoken;
    for (const BandTable& table : tables) {
        const bool says = std::ranges::any_of(table.sentences, [&](const char* sentence) {
            return std::ranges::any_of(screen,
                                       [&](const std::string& text) { return text.find(sentence) != text.npos; });
        });
        if (says)
            spoken.push_back(table.name);
    }
    return spoken;
}

// All names in the order that `tablesSpokenOf` keeps, so that equality of the two lists means that
// every table was spoken of.
template<std::size_t count>
std::vector<std::string> namesOf(const BandTable (&tables)[count])
{
    std::vector<std::string> names;
    for (const BandTable& table : tables)
        names.push_back(table.name);
    return names;
}

} // namespace

TEST_F(HiddenFigures, ARankHidingSchoolsChildSeesNoRankOnAnyScreenOnlineAndOffline)
{
    launchSignedIn();
    chooseChild("林晓晴");
    // Without these two the test would prove nothing: the checks below have a meaning just for a
    // school that hides both ranks.
    ASSERT_FALSE(KWSchoolConfigModel::current().isShowClassRank);
    ASSERT_FALSE(KWSchoolConfigModel::current().isShowGradeRank);

    // The order matters. The online round loads what the offline round, in which every request is
    // dropped, can still show after a new launch.
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "online");
        if (offline) {
            service.always("/*path").drop();
            launch();
        }
        EXPECT_EQ(homeShare(), "已隐藏");

        // No medal: each comes of a rank. The averages are the school's to show.
        const Seen seenInTranscript = transcript();
        EXPECT_THAT(seenInTranscript, ElementsAre("已隐藏"));
        EXPECT_THAT(seen(gui::texts(topScreen())), Contains(StartsWith("班级平均分")));

        const Seen seenInArchive = xArchive();
        EXPECT_THAT(seenInArchive, Not(Contains(rank(newest.classRank))));
        EXPECT_THAT(seenInArchive, Not(Contains(rank(newest.gradeRank))));
        EXPECT_THAT(seenInArchive, Contains("已隐藏").Times(Ge(4)));

        const Seen seenInReport = report();
        // `Each` looks at every text of the whole exam and of the first subject for phrases that
        // would tell a place or its change.
        EXPECT_THAT(seenInReport, Each(AllOf(Not(HasSubstr("击败了")), Not(HasSubstr("年级排名上升")))));
        // Here label and value form one text. `Contains("已隐藏")` compares complete texts, so these
        // two do not add to the three counted next.
        EXPECT_THAT(seenInReport, IsSupersetOf({"班级排名 已隐藏", "年级排名 已隐藏"}));
        // The subject's two shares of the class and the grade, and its medals.
        EXPECT_THAT(seenInReport, Contains("已隐藏").Times(3));

        EXPECT_THAT(shareCard(), AllOf(Contains(HasSubstr("年级排名 已隐藏")), Not(Contains(anyShare)),
                                       Not(Contains(HasSubstr("medal")))));
        EXPECT_THAT(improvementTab(), AllOf(Contains("已隐藏"), Not(Contains(HasSubstr("名次")))));

        // Nor does a sentence that the hidden standing picks, in the reports, the questions or the key points.
        EXPECT_THAT(tablesSpokenOf(examBands, seenInReport), IsEmpty());
        const Seen seenOfSubject = subjectReportAndQuestions();
        EXPECT_THAT(tablesSpokenOf(subjectBands, seenOfSubject), IsEmpty());
        // The question analysis keeps its hint; offline it has no figures to judge.
        if (!offline) {
            EXPECT_THAT(seenOfSubject, Contains(StartsWith("你可以让孩子使用Quillmark试题解析或错题本")));
        }
        const Seen seenInKeyPoints = keyPoints();
        EXPECT_THAT(tablesSpokenOf(keyPointBands, seenInKeyPoints), IsEmpty());
        EXPECT_THAT(seenInKeyPoints, Contains("年级排名 已隐藏"));

        // A section whose every figure is hidden is left out; what stays says what the school hides.
        EXPECT_THAT(showingOnlyHidden, IsEmpty());
        EXPECT_THAT(leftOut, Not(IsEmpty()));
        // Guards the two checks above against passing or failing for lack of material: they say
        // something only if sections were really looked at.
        EXPECT_GT(sectionCount, 10);
        // The lists start afresh so that the offline round is judged by its own sections; the
        // count goes on.
        showingOnlyHidden.clear();
        leftOut.clear();
    }
}

TEST_F(HiddenFigures, EveryHiddenRankExplainsItselfAndNoTapOrTextPromisesOne)
{
    launchSignedIn();
    chooseChild("林晓晴");
    const std::string whyRanks = "隐藏说明 Quillmark已经根据学校或相关教育部门的要求，隐藏了本校班级排名和年级排名";
    // `Each` holds for an empty list, so the least number of explanations is asked for as well.
    // Otherwise a screen on which no hidden text was found would pass.
    const auto explainEach = [&](QWidget* scope, int atLeast) {
        const Seen explained = explanationsOfHidden(scope);
        EXPECT_THAT(explained, AllOf(Each(whyRanks), SizeIs(Ge(atLeast))));
    };

    explainEach(top<KWStudentStatusViewController>(), 1);

    open(new KWScoreQueryDetailViewController(newest));
    explainEach(topScreen(), 1);
    // Each medal comes of a hidden rank: its empty place opens nothing.
    for (KWScoreQueryDetailCell* row : gui::findAll<KWScoreQueryDetailCell>()) {
        EXPECT_EQ(alertOnClicking(row->titleImageView), "");
        EXPECT_EQ(alertOnClicking(row->badgeImageView), "");
    }

    auto* archive = open(new KWRankOtherViewController(newest));
    // The help is an alert too. Its text depends on what the school shows: here it may not promise
    // places.
    gui::click(archive->rightBarButton());
    const QString help = confirmAlert();
    EXPECT_THAT(help.toStdString(), AllOf(StartsWith("X档案有模拟成绩和班级穿越两个功能"), Not(promisesPlaces)));
    gui::click("simulateButton");
    gui::typeKeys(QString::number(int(*newest.realScore) + 30));
    gui::clickText("确定");
    settle();
    explainEach(gui::find("simulationTableView"), 4);
    gui::clickText("班级穿越");
    settle();
    explainEach(gui::find("classRankTableView"), 1);

    open(new KWAnalyticReportViewController(newest));
    explainEach(topScreen(), 6);
    // Its progress block told only of the grade rank.
    EXPECT_FALSE(gui::isShown("progressView"));
    EXPECT_FALSE(gui::isShown("progressTitleImageView"));
    for (const KWSubjectScoreModel& subject : newest.subjectScoreModels) {
        SCOPED_TRACE(subject.subject.toStdString());
        gui::clickSegment(subject.subject, gui::find("segmentedControl"));
        settle();
        EXPECT_THAT(seen(gui::texts(topScreen())), Each(Not(promisesPlaces)));
        // At least three in every subject: its share of the class, its share of the grade and its
        // medals.
        explainEach(topScreen(), 3);
    }

    stack()->popToRootViewController();
    settle();
    selectTab(Routes::Tab::Improve);
    EXPECT_THAT(seen(gui::texts(topScreen())), Each(Not(promisesPlaces)));
    explainEach(topScreen(), 1);
    gui::clickText("详情");
    settle();
    EXPECT_THAT(seen(gui::texts(topScreen())), Each(Not(promisesPlaces)));
    explainEach(topScreen(), 1);

    // Presented on the window's guide layer and not pushed on the stack, so popping the stack
    // would not remove it. It is deleted by hand before the test returns to the screens below.
    auto* ranks = new KWRankTableView(newest);
    app->window.present(ranks, PhoneWindow::Layer::Guide);
    settle();
    explainEach(ranks, 4);
    delete ranks;

    // The home page is the same for the other child, whose school shows the share.
    stack()->popToRootViewController();
    selectTab(Routes::Tab::Child);
    chooseChild("林晓宇");
    EXPECT_EQ(alertOnClicking(gui::find("rightContentLabel", top<KWStudentStatusViewController>())), "");
}

// The counterpart to the test of the hiding school: the same helpers must find here what they must
// not find there, which shows that those checks do not pass on empty screens.
TEST_F(HiddenFigures, ARankShowingSchoolsChildSeesEveryFigure)
{
    launchSignedIn();
    chooseChild("林晓宇");
    ASSERT_TRUE(KWSchoolConfigModel::current().showsAll());

    EXPECT_THAT(homeShare(), EndsWith("%"));
    EXPECT_THAT(transcript(), Contains(anyShare));
    const Seen seenInArchive = xArchive();
    // The same two ranks, in the same spelling, that must be absent for the other child.
    EXPECT_THAT(seenInArchive, IsSupersetOf({rank(newest.classRank), rank(newest.gradeRank)}));
    EXPECT_THAT(seenInArchive, Not(Contains("已隐藏")));
    const Seen seenInReport = report();
    EXPECT_THAT(seenInReport, Not(Contains(HasSubstr("已隐藏"))));
    EXPECT_THAT(seenInReport, Contains(HasSubstr("击败了班级中")));
    EXPECT_THAT(shareCard(), Contains(HasSubstr("年级前")));
    open(new KWScoreQueryDetailViewController(newest));
    EXPECT_EQ(alertOnClicking(gui::findAll<KWScoreQueryDetailCell>()[0]->titleImageView), "成绩勋章");
    open(new KWAnalyticReportViewController(newest));
    EXPECT_TRUE(gui::isShown("progressView"));

    // Equal lists mean that at least one sentence of every table was shown, in the order of the
    // tables.
    EXPECT_THAT(tablesSpokenOf(examBands, seenInReport), ElementsAreArray(namesOf(examBands)));
    EXPECT_THAT(tablesSpokenOf(subjectBands, subjectReportAndQuestions()), ElementsAreArray(namesOf(subjectBands)));
    EXPECT_THAT(tablesSpokenOf(keyPointBands, keyPoints()), ElementsAreArray(namesOf(keyPointBands)));
    // Called for its sections alone; the returned texts are not needed.
    improvementTab();
    EXPECT_THAT(leftOut, IsEmpty()) << "every section shows its figures";
    EXPECT_GT(sectionCount, 10);
}

TEST(HiddenFigureTexts, NameWhatTheSchoolHides)
{
    // Arguments go average before rank and class before grade: (false, true, true, false) hides
    // the class average and the grade rank.
    const auto school = [](bool classAvg, bool classRank, bool gradeAvg, bool gradeRank) {
        KWSchoolConfigModel config;
        config.isShowClassAvg = classAvg;
        config.isShowClassRank = classRank;
        config.isShowGradeAvg = gradeAvg;
        config.isShowGradeRank = gradeRank;
        return config;
    };
    const QString why = "Quillmark已经根据学校或相关教育部门的要求，隐藏了本校";
    struct Case {
        KWSchoolConfigModel school;
        QString ranks;
        QString averages;
    };
    // Two flags of a pair that are both off give both names joined by "和". When neither is off,
    // the text falls back on the grade's: the first school hides no average and still gets
    // "年级平均分", the last hides no rank and gets "年级排名".
    const Case cases[] = {
        {school(true, false, true, false), "班级排名和年级排名", "年级平均分"},
        {school(true, false, true, true), "班级排名", "年级平均分"},
        {school(false, true, true, false), "年级排名", "班级平均分"},
        {school(false, true, false, true), "年级排名", "班级平均分和年级平均分"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.school.whyRanksHiddenText(), why + each.ranks);
        EXPECT_EQ(each.school.whyAveragesHiddenText(), why + each.averages);
    }
}

TEST_F(HiddenFigures, AHiddenAverageOnTheTranscriptNamesTheAverageThatIsHidden)
{
    launchSignedIn();
    chooseChild("林晓宇");
    // One flag is changed and the others keep their defaults, under which the medal checked at the
    // end is still shown. It has to be stored before the transcript opens.
    KWSchoolConfigModel hidesClassAverage;
    hidesClassAverage.isShowClassAvg = false;
    ASSERT_TRUE(hidesClassAverage.store());

    open(new KWScoreQueryDetailViewController(newest));
    const auto rows = gui::findAll<KWScoreQueryDetailCell>();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_THAT(rows[0]->rightLabel->text().toStdString(), StartsWith("班级平均分   已隐藏"));
    gui::click(rows[0]->rightLabel);
    // The label holds the lines of both averages, yet the explanation names the hidden one alone.
    EXPECT_EQ(confirmAlert(), "Quillmark已经根据学校或相关教育部门的要求，隐藏了本校班级平均分");
    EXPECT_EQ(alertOnClicking(gui::findAll<KWScoreQueryDetailCell>()[0]->titleImageView), "成绩勋章");
}
