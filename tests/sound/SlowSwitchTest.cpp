#include "app/db/FMDatabaseManager.h"
#include "score/model/KWScoreRankService.h"
#include "sound/StoredData.h"
#include "support/gui/AppTest.h"

namespace {

constexpr auto fullScore = "GET /mapi/v1/score/full-score";

/// The exams and subjects stored in the database, which the score history replaces.
QString scoresIn(const QString& path)
{
    QStringList lines;
    bool isScore = false;
    for (const QString& line : storedData(path).split('\n')) {
        if (line.startsWith('['))
            isScore = line == "[KWExamModel]" || line == "[KWSubjectScoreModel]";
        if (isScore)
            lines.append(line);
    }
    return lines.join('\n');
}

/// Every request is slow, and the first child's score history is held back until the switch is over.
class SlowSwitchTest : public AppTest {
protected:
    void SetUp() override
    {
        launchSignedIn();
        firstPath = FMDatabaseManager::path();
        firstChildsData = scoresIn(firstPath);
        firstName = service.sampleChild(0).name;
        service.once(fullScore).hang();
        service.always("/*rest").delay(150ms);
        gui::clickText("更多考试动态");
        waitUntilHeld(fullScore);
    }

    /// Once the new child's own history is stored, lets the first child's arrive, and checks that it went nowhere.
    void expectOnlyTheCurrentData()
    {
        const QString path = FMDatabaseManager::path();
        ASSERT_NE(path, firstPath);
        ASSERT_TRUE(waitUntil([] { return KWExamModel::count() > 0; }));
        const QString current = scoresIn(path);
        deliverHeld(fullScore);
        settle();
        EXPECT_EQ(scoresIn(path), current) << "the first child's history was stored under the other";
        EXPECT_EQ(scoresIn(firstPath), firstChildsData);

        // What is stored is what the service gives now.
        service.clearFaults();
        const Outcome<ExamList, bool> refresh;
        KWScoreRankService::getExamInfosSyncWithSuccess(refresh.success(), refresh.failure());
        ASSERT_TRUE(refresh.succeeds());
        EXPECT_EQ(scoresIn(path), current);

        mainScreens();
        EXPECT_FALSE(gui::showsText(firstName));
    }

    void mainScreens()
    {
        stack()->popToRootViewController(false);
        selectTab(Routes::Tab::Child);
        stack()->popToRootViewController(false);
        settle();
    }

    QString firstPath;
    QString firstChildsData;
    QString firstName;
};

TEST_F(SlowSwitchTest, AnotherChildNeverGetsTheFirstChildsData)
{
    goBack();
    gui::click("meTab");
    gui::clickText("添加/切换");
    gui::clickText(service.sampleChild(1).name);
    ASSERT_TRUE(waitUntil([&] { return account().studentId == service.sampleChild(1).id; }));
    expectOnlyTheCurrentData();
}

TEST_F(SlowSwitchTest, AnotherAccountNeverGetsTheFirstAccountsData)
{
    signOut();
    signInByClicks(demo::sample::otherParent);
    ASSERT_TRUE(waitUntil([&] { return center().userId() == demo::sample::otherParent.userId; }));
    expectOnlyTheCurrentData();
}

} // namespace
