#include "app/db/FMDatabaseManager.h"
#include "launch/KWTabBarController.h"
#include "sound/StoredData.h"
#include "support/gui/AppTest.h"
#include "support/gui/MainScreens.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace {

/// One way of spoiling an endpoint's good reply.
struct Damage {
    QString name;
    std::function<void(demo::Fault&)> apply;
    /// Whether the request fails, so that nothing stored may change.
    bool fails = false;
};

/// Where a member lies in a reply's "data": keys, and "0" for a list's first item.
using Path = QStringList;

/// The value with the member at the path changed; a change to nothing removes it.
QJsonValue edited(const QJsonValue& value, Path path,
                  const std::function<std::optional<QJsonValue>(QJsonValue)>& change)
{
    if (path.isEmpty())
        return change(value).value_or(QJsonValue::Undefined);
    const QString step = path.takeFirst();
    if (value.isArray()) {
        QJsonArray list = value.toArray();
        if (list.isEmpty())
            return list;
        const QJsonValue first = edited(list.first(), path, change);
        if (first.isUndefined())
            list.removeFirst();
        else
            list.replace(0, first);
        return list;
    }
    QJsonObject object = value.toObject();
    const QJsonValue member = edited(object.value(step), path, change);
    if (member.isUndefined())
        object.remove(step);
    else
        object.insert(step, member);
    return object;
}

QJsonValue ofAnotherType(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return 12345;
    case QJsonValue::Double:
    case QJsonValue::Bool:
        return "七十";
    case QJsonValue::Array:
        return QJsonObject{{"x", 1}};
    case QJsonValue::Object:
        return "{}";
    default:
        return 1;
    }
}

std::optional<QJsonValue> huge(const QJsonValue& value)
{
    if (value.isDouble())
        return 1e300;
    if (value.isString())
        return QString(20'000, u'长');
    return value;
}

/// The members of "data" down to the members of a list's first item, and the lists among them.
void collectPaths(const QJsonValue& value, const Path& here, int depth, QList<Path>& members, QList<Path>& lists)
{
    if (value.isArray()) {
        if (!value.toArray().isEmpty()) {
            lists.append(here);
            collectPaths(value.toArray().first(), here + Path{"0"}, depth, members, lists);
        }
        return;
    }
    if (!value.isObject() || depth == 0)
        return;
    const QJsonObject object = value.toObject();
    for (auto member = object.begin(); member != object.end(); ++member) {
        members.append(here + Path{member.key()});
        collectPaths(member.value(), here + Path{member.key()}, depth - 1, members, lists);
    }
}

QList<Damage> damagesOf(const QJsonObject& reply)
{
    const auto changing = [](const Path& path, std::function<std::optional<QJsonValue>(QJsonValue)> change) {
        return [=](demo::Fault& fault) {
            fault.transformData([=](const QJsonValue& data) { return edited(data, path, change); });
        };
    };
    QList<Path> members;
    QList<Path> lists;
    collectPaths(reply["data"], {}, 2, members, lists);

    QList<Damage> damages;
    for (const Path& path : members) {
        const QString where = path.join('.');
        damages.append({where + " missing", changing(path, [](QJsonValue) { return std::nullopt; })});
        damages.append({where + " null", changing(path, [](QJsonValue) { return QJsonValue(QJsonValue::Null); })});
        damages.append({where + " of another type", changing(path, ofAnotherType)});
        damages.append({where + " huge", changing(path, huge)});
    }
    for (const Path& path : lists)
        damages.append({"empty list at " + path.join('.'), changing(path, [](QJsonValue) { return QJsonArray(); })});

    const QByteArray body = QJsonDocument(reply).toJson(QJsonDocument::Compact);
    damages.append({"cut body", [=](demo::Fault& fault) { fault.answerBytes(body.left(body.size() / 2)); }, true});
    damages.append({"HTML error page",
                    [](demo::Fault& fault) {
                        fault.answerBytes("<html><body><h1>502 Bad Gateway</h1></body></html>", 502, "text/html");
                    },
                    true});
    damages.append({"closed connection", [](demo::Fault& fault) { fault.drop(); }, true});
    return damages;
}

/// What an absent or broken number would print as.
const QRegularExpression nonsense(R"((^|[^A-Za-z])(nan|NaN|inf|Infinity)([^A-Za-z]|$)|\(null\))");

class DamagedReplyTest : public AppTest, public testing::WithParamInterface<mainScreens::Route> {
protected:
    mainScreens::Driver driver()
    {
        return {app->controller.tabBarController(), [this] { settle(); }};
    }

    /// Opens the screen from the home page. A screen that the damage has changed may lack the way in.
    void visit()
    {
        mainScreens::home(driver());
        try {
            GetParam().before(driver());
            GetParam().tap(driver());
            settle();
        } catch (const gui::Failure&) {
        }
    }

    /// The JSON endpoints that opening the screen asks for, with their good replies.
    QMap<QString, QJsonObject> endpointsOfScreen()
    {
        QMap<QString, QJsonObject> replies;
        mainScreens::home(driver());
        service.clearRequests();
        visit();
        for (const demo::Request& request : service.requests())
            replies.insert(request.method + ' ' + request.path, {});
        for (auto endpoint = replies.begin(); endpoint != replies.end(); ++endpoint) {
            service.always(endpoint.key()).transform([reply = &endpoint.value()](QJsonObject& sent) { *reply = sent; });
        }
        visit();
        service.clearFaults();
        replies.removeIf([](const auto& endpoint) { return endpoint.value().isEmpty(); });
        return replies;
    }

    void expectSound(const QString& context)
    {
        EXPECT_FALSE(gui::isLoading()) << context.toStdString();
        for (const QString& text : gui::texts())
            EXPECT_FALSE(nonsense.match(text).hasMatch()) << context.toStdString() << " shows " << text.toStdString();
    }

    /// Spoils each endpoint's reply in each way in turn, and opens the screen with it. `restore` runs after a damage
    /// that has changed what is stored, or after every damage when `restoresAlways`.
    void sweep(const QMap<QString, QJsonObject>& endpoints, const std::function<void()>& visit,
               const std::function<void()>& restore, bool restoresAlways = false)
    {
        for (auto endpoint = endpoints.begin(); endpoint != endpoints.end(); ++endpoint) {
            for (const Damage& damage : damagesOf(endpoint.value())) {
                const QString context = endpoint.key() + ", " + damage.name;
                // A screen's other requests may store their data anew, so a failure is compared with a good visit.
                if (damage.fails)
                    visit();
                const QString before = storedData(FMDatabaseManager::path());
                const QMap<QString, qint64> countsBefore = rowCounts(FMDatabaseManager::path());
                damage.apply(service.always(endpoint.key()));
                service.clearRequests();
                visit();
                EXPECT_FALSE(service.requests(endpoint.key()).isEmpty())
                    << context.toStdString() << " was not asked for";
                expectSound(context);
                service.clearFaults();
                const QString after = storedData(FMDatabaseManager::path());
                // A failure deletes nothing.
                if (damage.fails) {
                    const QMap<QString, qint64> counts = rowCounts(FMDatabaseManager::path());
                    for (auto table = countsBefore.begin(); table != countsBefore.end(); ++table)
                        EXPECT_GE(counts.value(table.key()), table.value())
                            << context.toStdString() << ": " << table.key().toStdString();
                }
                if (HasFailure())
                    return;
                // The next damage starts from the good data.
                if (restoresAlways || after != before)
                    restore();
            }
        }
    }
};

TEST_P(DamagedReplyTest, NoDamageCrashesLeavesALoadingViewOrShowsNonsense)
{
    launchSignedIn();
    const QMap<QString, QJsonObject> endpoints = endpointsOfScreen();
    // A screen that only shows what is stored has been swept at the start-up.
    expectSound(GetParam().name);
    sweep(
        endpoints, [this] { visit(); }, [this] { launch(); });
}

/// The home page, the tabs' first screens and the messaging client ask for theirs at the start-up.
TEST_F(DamagedReplyTest, NoDamageAtTheStartUpCrashesLeavesALoadingViewOrShowsNonsense)
{
    launchSignedIn();
    service.clearRequests();
    launch();
    QMap<QString, QJsonObject> endpoints;
    for (const demo::Request& request : service.requests())
        endpoints.insert(request.method + ' ' + request.path, {});
    for (auto endpoint = endpoints.begin(); endpoint != endpoints.end(); ++endpoint)
        service.always(endpoint.key()).transform([reply = &endpoint.value()](QJsonObject& sent) { *reply = sent; });
    launch();
    service.clearFaults();
    endpoints.removeIf([](const auto& endpoint) { return endpoint.value().isEmpty(); });
    ASSERT_FALSE(endpoints.isEmpty());
    // A damaged account may have lost its child, so each damage starts from a new sign-in.
    sweep(
        endpoints, [this] { launch(); }, [this] { launchSignedIn(); }, true);
}

INSTANTIATE_TEST_SUITE_P(, DamagedReplyTest, testing::ValuesIn(mainScreens::routes()),
                         [](const auto& info) { return info.param.name.toStdString(); });

} // namespace
