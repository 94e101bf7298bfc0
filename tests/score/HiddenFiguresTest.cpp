#include "support/gui/AppTest.h"

#include "account/view/KWChildsViewController.h"
#include "improve/view/KWImproveViewController.h"
#include "platform/Format.h"
#include "report/view/KWAnalyticReportViewController.h"
#include "score/model/KWSchoolConfigModel.h"
#include "score/model/KWScoreRankService.h"
#include "score/view/KWRankOtherViewController.h"
#include "score/view/KWScoreQueryDetailCell.h"
#include "score/view/KWScoreQueryDetailViewController.h"
#include "score/view/KWScoreShareTableView.h"
#include "score/view/KWStudentStatusViewController.h"

using namespace testing;

namespace {

using Seen = std::vector<std::string>;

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
        newest = KWScoreRankService::fetchExamInfoWithExamId(KWScoreRankService::fetchNewestExam()->examId).value();
    }

    std::string homeShare()
    {
        return gui::find<Label>("rightContentLabel", top<KWStudentStatusViewController>())->text().toStdString();
    }

    /// The transcript's average lines, its medal pictures and its share of the grade.
    Seen transcript()
    {
        open(new KWScoreQueryDetailViewController(newest));
        QStringList seen;
        for (const KWScoreQueryDetailCell* row : gui::findAll<KWScoreQueryDetailCell>())
            seen << row->titleImageView->image().name() << row->badgeImageView->image().name();
        seen.removeAll(QString());
        return ::seen(seen << gui::find<Label>("levelLabel")->text());
    }

    Seen xArchive()
    {
        open(new KWRankOtherViewController(newest));
        gui::click("simulateButton");
        gui::typeKeys(QString::number(int(*newest.realScore) + 30));
        gui::clickText("确定");
        settle();
        return seen(gui::texts(gui::find("simulationTableView")) + gui::texts(gui::find("classRankTableView")));
    }

    Seen report()
    {
        open(new KWAnalyticReportViewController(newest));
        const QStringList whole = gui::texts(topScreen());
        gui::clickText(newest.subjectScoreModels[0].subject, gui::find("segmentedControl"));
        settle();
        return seen(whole + gui::texts(topScreen()));
    }

    Seen shareCard()
    {
        KWScoreShareTableView card;
        card.configScoreShareWithModel(newest);
        return seen(gui::texts(&card) + gui::pictures(&card));
    }

    Seen improvementTab()
    {
        stack()->popToRootViewController();
        settle();
        selectTab(Routes::Tab::Improve);
        const Seen tab = seen(gui::texts(top<KWImproveViewController>()));
        selectTab(Routes::Tab::Child);
        return tab;
    }

    static std::string rank(std::optional<double> value) { return format::number(value).toStdString(); }

    KWExamModel newest;
};

/// Where a rank, or a share of the class or grade, would stand.
const auto anyShare = ContainsRegex("[0-9]%");

} // namespace

TEST_F(HiddenFigures, ARankHidingSchoolsChildSeesNoRankOnAnyScreenOnlineAndOffline)
{
    launchSignedIn();
    chooseChild("林晓晴");
    ASSERT_FALSE(KWSchoolConfigModel::current().isShowClassRank);
    ASSERT_FALSE(KWSchoolConfigModel::current().isShowGradeRank);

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
        EXPECT_THAT(seenInReport, Each(AllOf(Not(HasSubstr("击败了")), Not(HasSubstr("年级排名上升")))));
        EXPECT_THAT(seenInReport, IsSupersetOf({"班级排名 已隐藏", "年级排名 已隐藏"}));
        EXPECT_THAT(seenInReport, Contains("已隐藏").Times(2));

        EXPECT_THAT(shareCard(), AllOf(Contains(HasSubstr("年级排名 已隐藏")), Not(Contains(anyShare)),
                                       Not(Contains(HasSubstr("medal")))));
        EXPECT_THAT(improvementTab(), AllOf(Contains("已隐藏"), Not(Contains(HasSubstr("名次")))));
    }
}

TEST_F(HiddenFigures, ARankShowingSchoolsChildSeesEveryFigure)
{
    launchSignedIn();
    chooseChild("林晓宇");
    ASSERT_TRUE(KWSchoolConfigModel::current().showsAll());

    EXPECT_THAT(homeShare(), EndsWith("%"));
    EXPECT_THAT(transcript(), Contains(anyShare));
    const Seen seenInArchive = xArchive();
    EXPECT_THAT(seenInArchive, IsSupersetOf({rank(newest.classRank), rank(newest.gradeRank)}));
    EXPECT_THAT(seenInArchive, Not(Contains("已隐藏")));
    const Seen seenInReport = report();
    EXPECT_THAT(seenInReport, Not(Contains(HasSubstr("已隐藏"))));
    EXPECT_THAT(seenInReport, Contains(HasSubstr("击败了班级中")));
    EXPECT_THAT(shareCard(), Contains(HasSubstr("年级前")));
}
