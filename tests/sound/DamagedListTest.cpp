#include "app/db/FMDatabaseManager.h"
#include "practice/model/KWPracticeModel.h"
#include "practice/view/KWPracticeListViewController.h"
#include "question/view/KWQuestionListViewController.h"
#include "score/view/KWRankOtherViewController.h"
#include "sound/StoredData.h"
#include "support/gui/AppTest.h"
#include "support/gui/MainScreens.h"

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

/// Where a list lies in a reply's "data": keys, and "0" for a list's first item.
using Path = QStringList;

QJsonValue edited(const QJsonValue& value, Path path, const std::function<QJsonValue(const QJsonValue&)>& change)
{
    if (path.isEmpty())
        return change(value);
    const QString step = path.takeFirst();
    if (value.isArray()) {
        QJsonArray list = value.toArray();
        list.replace(0, edited(list.first(), path, change));
        return list;
    }
    QJsonObject object = value.toObject();
    object.insert(step, edited(object.value(step), path, change));
    return object;
}

/// The lists in "data" that have items, down to the lists within a list's first item.
void collectLists(const QJsonValue& value, const Path& here, int depth, QList<Path>& lists)
{
    if (value.isArray()) {
        if (!value.toArray().isEmpty()) {
            lists.append(here);
            collectLists(value.toArray().first(), here + Path{"0"}, depth, lists);
        }
        return;
    }
    if (!value.isObject() || depth == 0)
        return;
    const QJsonObject object = value.toObject();
    for (auto member = object.begin(); member != object.end(); ++member)
        collectLists(member.value(), here + Path{member.key()}, depth - 1, lists);
}

/// The first item with each of its members changed.
QJsonArray withFirstItemsMembers(const QJsonValue& list, const std::function<QJsonValue(const QJsonValue&)>& change)
{
    QJsonObject item = list.toArray().first().toObject();
    for (auto member = item.begin(); member != item.end(); ++member)
        *member = change(*member);
    return {item};
}

QJsonValue ofAnotherKind(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return QJsonArray{value};
    case QJsonValue::Double:
    case QJsonValue::Bool:
        return "七十";
    case QJsonValue::Array:
        return QJsonObject{{"x", 1}};
    default:
        return "{}";
    }
}

struct ListDamage {
    const char* name;
    std::function<QJsonValue(const QJsonValue& list)> apply;
};

/// A list whose items cannot all be read as the records they stand for.
const QList<ListDamage> listDamages{
    {"items of the wrong kind",
     [](const QJsonValue&) {
         return QJsonArray{1, "x", QJsonValue::Null};
     }},
    {"a good list with one bad item",
     [](const QJsonValue& list) {
         QJsonArray items = list.toArray();
         items.append(7);
         return items;
     }},
};

/// A member of another kind in the list's place, which reads as no list.
const QList<ListDamage> listsOfAnotherKind{
    {"a text for the list", [](const QJsonValue&) { return "x"; }},
    {"a number for the list", [](const QJsonValue&) { return 12; }},
    {"an object for the list",
     [](const QJsonValue&) {
         return QJsonObject{{"x", 1}};
     }},
};

/// An item whose members are all missing or of kinds that their fields cannot take: it leaves every field unset, so it
/// is kept unless it lacks a member that it cannot lack.
const QList<ListDamage> itemsOfUnsetFields{
    {"an empty item", [](const QJsonValue&) { return QJsonArray{QJsonObject{}}; }},
    {"an item of nulls",
     [](const QJsonValue& list) { return withFirstItemsMembers(list, [](auto) { return QJsonValue::Null; }); }},
    {"an item with its values in objects",
     [](const QJsonValue& list) {
         return withFirstItemsMembers(list, [](const QJsonValue& value) { return QJsonObject{{"n", value}}; });
     }},
    {"an item of values of another kind",
     [](const QJsonValue& list) { return withFirstItemsMembers(list, ofAnotherKind); }},
};

/// The members without which an item of a list is no item, by the list's endpoint and place: an exam without its id,
/// and a subject of the weak points without its list of points. Every other member an item may leave out.
const QMap<QString, QStringList> neededMembers{
    {"GET /mapi/v1/score/full-score at \"\"", {"examId"}},
    {"GET /v1/practices/weak-knowledges at \"\"", {"knowledges"}},
};

/// The lists that a reply may leave out or send as another kind, which then hold no item and replace what they would
/// replace. Any other list that is missing, null or of another kind replaces nothing.
const QSet<QString> listsThatMayBeMissing{
    "GET /mapi/v1/score/full-score at \"0.detailList\"",   "GET /v1/analysis/list at \"0.subjects\"",
    "GET /mapi/v1/wrong-info at \"0.semesterList\"",       "GET /v1/analysis/question-stat at \"questionDetails\"",
    "GET /v1/analysis/question-stat at \"questionStats\"",
};

QString placeOf(const QString& endpoint, const Path& path)
{
    return endpoint + " at \"" + path.join('.') + '"';
}

/// The list's first item alone, without the members.
QJsonArray firstItemWithout(const QJsonValue& list, const QStringList& members)
{
    QJsonObject item = list.toArray().first().toObject();
    for (const QString& member : members)
        item.remove(member);
    return {item};
}

class DamagedListTest : public AppTest {
protected:
    mainScreens::Driver driver()
    {
        return {app->controller.tabBarController(), [this] { settle(); }};
    }

    void visit(const mainScreens::Route& route)
    {
        mainScreens::home(driver());
        try {
            route.before(driver());
            route.tap(driver());
            settle();
        } catch (const gui::Failure&) {
        }
    }

    /// The JSON endpoints that the visit asks for, with their good replies.
    QMap<QString, QJsonObject> endpointsOf(const std::function<void()>& visit)
    {
        service.clearRequests();
        visit();
        QMap<QString, QJsonObject> replies;
        for (const demo::Request& request : service.requests())
            replies.insert(request.method + ' ' + request.path, {});
        for (auto endpoint = replies.begin(); endpoint != replies.end(); ++endpoint)
            service.always(endpoint.key()).transform([reply = &endpoint.value()](QJsonObject& sent) { *reply = sent; });
        visit();
        service.clearFaults();
        replies.removeIf([](const auto& endpoint) { return endpoint.value().isEmpty(); });
        return replies;
    }

    QMap<QString, qint64> counts() const { return rowCounts(FMDatabaseManager::path()); }
};

/// Every list of every reply that the start-up and the main screens ask for is tried: the tables that its empty form
/// empties are the tables it replaces. No damaged form may change how many rows they hold, nor what the screen shows;
/// an item that leaves out what it may leave out replaces them.
TEST_F(DamagedListTest, ADamagedListReplacesNothingAndAnEmptyOneStillReplaces)
{
    launchSignedIn();
    QList<std::pair<QString, std::function<void()>>> visits{{"start-up", [this] { launch(); }},
                                                            {"start-up and the improve tab", [this] {
                                                                 launch();
                                                                 gui::click("improveTab");
                                                                 settle();
                                                             }}};
    for (const mainScreens::Route& route : mainScreens::routes())
        visits.append({route.name, [this, route] { visit(route); }});
    // Screens further in whose lists replace tables of their own.
    const auto tapping = [this](const QList<std::function<void()>>& taps) {
        return [this, taps] {
            mainScreens::home(driver());
            try {
                for (const auto& tap : taps) {
                    tap();
                    settle();
                }
            } catch (const gui::Failure&) {
            }
        };
    };
    visits.append({"practice list", tapping({[] { gui::click("improveTab"); }, [] { gui::clickText("自主练习"); }})});
    visits.append({"subject report", tapping({[] { gui::clickText("分析报告"); }, [] { gui::clickText("全科"); },
                                              [] { gui::clickText("数学", gui::find("segmentedControl")); }})});
    visits.append({"paper questions", tapping({[this] {
                       const demo::Paper& paper = *service.sampleChild().school->exams().front().findPaper("数学");
                       open(new KWQuestionListViewController(paper.subject.name, paper.exam.id, paper.exam.type,
                                                             paper.exam.time(), paper.id));
                   }})});
    visits.append({"other classes", tapping({[this] {
                       if (const auto exam = KWExamModel::firstWithCriteria("order by Id"))
                           open(new KWRankOtherViewController(*exam));
                   }})});

    QSet<QString> tried;
    QMap<QString, QStringList> replacedBy;
    for (const auto& [name, visit] : visits) {
        const QMap<QString, QJsonObject> endpoints = endpointsOf(visit);
        for (auto endpoint = endpoints.begin(); endpoint != endpoints.end(); ++endpoint) {
            if (tried.contains(endpoint.key()))
                continue;
            tried.insert(endpoint.key());
            QList<Path> lists;
            collectLists(endpoint.value()["data"], {}, 2, lists);
            for (const Path& path : lists) {
                const QString place = placeOf(endpoint.key(), path);
                const QString where = place + ", from " + name;
                const auto damaging = [&](const std::function<QJsonValue(const QJsonValue&)>& change) {
                    service.always(endpoint.key()).transformData([=](const QJsonValue& data) {
                        return edited(data, path, change);
                    });
                    visit();
                    service.clearFaults();
                };

                const QMap<QString, qint64> good = counts();
                damaging([](const QJsonValue&) { return QJsonArray(); });
                QStringList replaced;
                for (auto [table, rows] : counts().asKeyValueRange()) {
                    if (rows < good.value(table))
                        replaced.append(table);
                }
                if (replaced.isEmpty())
                    continue;
                replacedBy.insert(where, replaced);
                visit();
                ASSERT_EQ(counts(), good) << where.toStdString() << ": a good reply does not bring the rows back";
                const QStringList shown = gui::texts(topScreen());

                // Whether the reply left the replaced tables as they were; a good reply then puts back what it changed.
                const auto keeps = [&](const std::function<QJsonValue(const QJsonValue&)>& change) {
                    damaging(change);
                    const QMap<QString, qint64> after = counts();
                    const bool kept = std::ranges::all_of(
                        replaced, [&](const QString& table) { return after.value(table) == good.value(table); });
                    if (after != good)
                        visit();
                    return kept;
                };
                for (const ListDamage& damage : listDamages) {
                    damaging(damage.apply);
                    const QMap<QString, qint64> after = counts();
                    for (const QString& table : replaced)
                        EXPECT_EQ(after.value(table), good.value(table))
                            << where.toStdString() << ", " << damage.name << ": " << table.toStdString();
                    EXPECT_EQ(gui::texts(topScreen()), shown) << where.toStdString() << ", " << damage.name;
                    if (after != good)
                        visit();
                }

                const bool mayBeMissing = listsThatMayBeMissing.contains(place);
                EXPECT_EQ(keeps([](auto) { return QJsonValue::Null; }), !mayBeMissing)
                    << where.toStdString() << ", null";
                EXPECT_EQ(keeps([](auto) { return QJsonValue::Undefined; }), !mayBeMissing)
                    << where.toStdString() << ", no list";
                for (const ListDamage& damage : listsOfAnotherKind)
                    EXPECT_EQ(keeps(damage.apply), !mayBeMissing) << where.toStdString() << ", " << damage.name;

                const QStringList needed = neededMembers.value(place);
                for (const ListDamage& damage : itemsOfUnsetFields)
                    EXPECT_EQ(keeps(damage.apply), !needed.isEmpty()) << where.toStdString() << ", " << damage.name;
                if (needed.isEmpty())
                    continue;
                QJsonValue items;
                edited(endpoint.value()["data"], path, [&](const QJsonValue& list) { return items = list; });
                for (const QString& member : items.toArray().first().toObject().keys())
                    EXPECT_EQ(keeps([member](const QJsonValue& list) { return firstItemWithout(list, {member}); }),
                              needed.contains(member))
                        << where.toStdString() << ", an item without \"" << member.toStdString() << '"';
            }
        }
    }

    QStringList tables;
    for (const QStringList& replaced : replacedBy)
        tables += replaced;
    for (auto [where, replaced] : replacedBy.asKeyValueRange())
        std::cout << where.toStdString() << " replaces " << replaced.join(", ").toStdString() << '\n';
    // What the sweep found when it was written; a list added later is swept without being named here.
    EXPECT_THAT(tables,
                IsSupersetOf({"KWExamModel", "KWSubjectScoreModel", "KWOtherClassIndexModel", "KWKnowledgePointModel",
                              "KWPracticeModel", "KWQAExamInfoModel", "KWQASubjectsModel", "KWQAQuestionModel",
                              "KWWQSubjectsModel", "KWWQExamInfoModel", "KWWQQuestionModel",
                              "KWQASingleReportDetailModel", "KWQASingleReportStatusModel"}));
}

TEST_F(DamagedListTest, ThePracticeListKeepsShowingTheStoredPracticesWhenTheServiceFails)
{
    launchSignedIn();
    const QStringList shown = gui::texts(open(new KWPracticeListViewController));
    const qint64 stored = KWPracticeModel::count();
    ASSERT_GT(stored, 0);
    ASSERT_THAT(shown, Not(Contains("您还没有任何练习记录")));
    goBack();

    service.always("/v1/practices/specifics/list").answerBytes("", 500);
    auto* screen = open(new KWPracticeListViewController);
    EXPECT_EQ(toasts.take(), "服务器吓cry了！呆会儿试试吧");
    EXPECT_EQ(gui::texts(screen), shown);
    EXPECT_EQ(KWPracticeModel::count(), stored);
}

} // namespace
