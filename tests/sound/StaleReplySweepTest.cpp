#include "VODFireWorks/VODFireworkHost.h"
#include "account/model/KWChildsService.h"
#include "demo/Signatures.h"
#include "demo/Thanks.h"
#include "launch/KWTabBarController.h"
#include "net/KWRequestGate.h"
#include "net/KWSessionRequest.h"
#include "platform/ImageCache.h"
#include "sound/StoredData.h"
#include "support/gui/AppTest.h"
#include "support/gui/Desktop.h"
#include "support/gui/MainScreens.h"
#include "ui/KWAlertView.h"
#include "ui/ModalView.h"

#include <QHash>
#include <QNetworkReply>
#include <QSet>

namespace {

/// Where in the click-through a request was first asked for: at the launch of a child, or on a route from its home
/// page.
struct FirstAsked {
    QString endpoint;
    int child;
    /// -1 for the launch.
    qsizetype route;
};

/// The requests that are the parent's account's own, by the rules: the changes of its profile, login name, password
/// and phone, the list of its children, its session and the session's move to another child. Every other request is
/// the current child's work.
const QSet<QString> accountsOwn{
    "PATCH /v1/user-center/public-info", "PUT /v1/user-center/account-info",     "PUT /v1/user-center/password",
    "POST /v1/user-center/bind-phone",   "PUT /v1/user-center/validation-phone", "GET /v1/user/students",
    "POST /v1/user/user-session",        "POST /v1/user/student-token",
};

/// A change of who is current, made while a reply is held back.
struct Change {
    const char* name;
    std::function<void(int fromChild)> apply;
    /// Whether the change ends the request's work, so that it is dropped, sent or not.
    std::function<bool(const QString& endpoint)> drops;
};

class StaleReplySweep : public AppTest {
protected:
    StaleReplySweep()
    {
        routes = mainScreens::routes() + mainScreens::deeperRoutes();
        // A new avatar is uploaded, and then the profile names it.
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        picture.save(photo);
        routes.append({"avatar",
                       [](const mainScreens::Driver& driver) {
                           gui::click("meTab");
                           driver.settle();
                           gui::click("avatarButton");
                       },
                       [this](const mainScreens::Driver&) {
                           gui::clickText("我的头像");
                           Desktop::chooseFile(photo);
                       }});
        // The account's other changes. The password is changed to itself, and the account is taken to lack a user
        // name and a phone, so that every run can ask for them again; the service refuses both, which is an answer.
        routes.append({"password", toProfile("修改密码"), [](const mainScreens::Driver&) {
                           for (const char* field : {"originalTextField", "newTextField", "confirmTextField"})
                               gui::type(field, demo::sample::parent.password);
                           gui::click("redButton");
                       }});
        routes.append({"user_name",
                       [this](const mainScreens::Driver& driver) {
                           account().accountName.clear();
                           account().isAllowSetAccountName = true;
                           toProfile("账号绑定")(driver);
                           gui::clickText("用户名");
                       },
                       [this](const mainScreens::Driver& driver) {
                           gui::type("userNameTextField", "mother2025");
                           gui::click("redButton");
                           driver.settle();
                           confirmAlert();
                       }});
        routes.append({"phone",
                       [this](const mainScreens::Driver& driver) {
                           account().bindingPhoneNumber.clear();
                           toProfile("账号绑定")(driver);
                           gui::clickText("手机");
                       },
                       [](const mainScreens::Driver& driver) {
                           gui::type("phoneNumberTextField", "13912345678");
                           gui::click("validatorButton");
                           driver.settle();
                           gui::type("validatorTextField", "000000");
                           gui::click("redButton");
                       }});
    }

    /// Leads from the home page to the row of the profile screen.
    static std::function<void(const mainScreens::Driver&)> toProfile(const char* row)
    {
        return [row](const mainScreens::Driver& driver) {
            gui::click("meTab");
            driver.settle();
            gui::click("avatarButton");
            driver.settle();
            gui::clickText(row);
            driver.settle();
        };
    }

    mainScreens::Driver driver()
    {
        return {app->controller.tabBarController(), [this] { settle(); }, [this] { return service.heldCount() > 0; }};
    }

    /// Switches to the child the way the children screen does, and lets the application refresh.
    void switchInTheApplication(int child)
    {
        const Outcome<QList<KWClassTeacher>> switched;
        KWChildsService::switchChildWithStudentId(service.sampleChild(child).id, child, switched.success(),
                                                  switched.failure());
        ASSERT_TRUE(switched.succeeds()) << "switching to child " << child;
    }

    /// Launches signed in as the sample parent, on that child, with the endpoint's next reply held back from there on.
    /// The other child is reached as a parent reaches it, by a switch.
    void launchOn(int child, const QString& held = {})
    {
        quit();
        signIn();
        service.clearRequests();
        if (child == 0 && !held.isEmpty())
            service.once(held).hang();
        launch();
        if (child > 0) {
            if (!held.isEmpty())
                service.once(held).hang();
            switchInTheApplication(child);
            settle();
        }
    }

    /// Takes the route from the home page, up to where a held reply stops it.
    void visit(qsizetype route)
    {
        if (route < 0 || service.heldCount() > 0)
            return;
        routes[route].before(driver());
        settle();
        if (service.heldCount() == 0)
            routes[route].tap(driver());
        settle();
    }

    static QString endpointOf(const demo::Request& request)
    {
        return QString::fromLatin1(request.method) + ' ' + request.path;
    }

    /// Clicks through every route for both children, and notes each request the first time it is asked for. What the
    /// service has for both children is then stored on the device.
    QList<FirstAsked> clickThrough()
    {
        QList<FirstAsked> asked;
        QHash<QString, bool> seen;
        // Only what the request layer sends can carry a child's data into a database; pictures and the messaging
        // client's look-ups go their own ways.
        QSet<QString> sentByRequestLayer;
        QObject listener;
        QObject::connect(&VODFireworkHost::sharedHost().transport(), &QNetworkAccessManager::finished, &listener,
                         [&](const QNetworkReply* reply) { sentByRequestLayer.insert(reply->url().path()); });
        const auto note = [&](int child, qsizetype route) {
            drainEvents();
            for (const demo::Request& request : service.requests()) {
                const QString endpoint = endpointOf(request);
                if (sentByRequestLayer.contains(request.path) && !std::exchange(seen[endpoint], true))
                    asked.append({endpoint, child, route});
            }
            service.clearRequests();
            noteRows();
        };
        for (int child : {0, 1}) {
            launchOn(child);
            note(child, -1);
            for (qsizetype route = 0; route < routes.size(); ++route) {
                mainScreens::home(driver());
                service.clearRequests();
                routes[route].before(driver());
                settle();
                routes[route].tap(driver());
                settle();
                note(child, route);
                // A route may end on an alert or a notice, which would cover the next.
                while (gui::isShown<KWAlertView>())
                    confirmAlert();
                while (gui::isShown<ModalView>()) {
                    gui::pressKey(Qt::Key_Escape);
                    settle();
                }
            }
        }
        return asked;
    }

    /// Waits until nothing but the held replies is under way.
    void settleBesidesHeld()
    {
        ASSERT_TRUE(waitUntil([this] {
            return KWRequestGate::shared().requestCount() <= std::size_t(service.heldCount()) &&
                   ImageCache::shared().isIdle();
        }));
        gui::settle();
    }

    void sweep(const Change& change)
    {
        const QList<FirstAsked> asked = clickThrough();
        ASSERT_GT(asked.size(), 0);

        std::cout << asked.size() << " requests, each held while " << change.name << ":\n";
        for (const FirstAsked& first : asked)
            std::cout << "  " << first.endpoint.toStdString() << ", child " << first.child << ", route " << first.route
                      << (accountsOwn.contains(first.endpoint) ? ", the account's" : ", the child's") << '\n';
        for (const QString& endpoint : accountsOwn) {
            EXPECT_TRUE(std::ranges::any_of(asked, [&](const FirstAsked& first) { return first.endpoint == endpoint; }))
                << endpoint.toStdString() << " is not asked for on the way";
        }
        for (const FirstAsked& first : asked) {
            // The switch is how the click-through reaches the other child, and it waits for one held back.
            if (first.endpoint == switchRequest)
                continue;
            const std::string where =
                first.endpoint.toStdString() + " of child " + std::to_string(first.child) +
                (first.route < 0 ? ", at the launch" : ", on the way to " + routes[first.route].name.toStdString()) +
                ", held while " + change.name;
            SCOPED_TRACE(where);
            // What the click-through signed and thanked for is to be signed and thanked for again.
            service.state<demo::Signatures>().signedExams.clear();
            service.state<demo::Thanks>().byTeacher.clear();
            launchOn(first.child, first.route < 0 ? first.endpoint : QString());
            if (first.route >= 0)
                service.once(first.endpoint).hang();
            visit(first.route);
            ASSERT_TRUE(waitUntil([&] { return service.heldCount(first.endpoint) > 0; }, 5s)) << where;
            settleBesidesHeld();
            const QMap<QString, QString> stored = everyStoredRow();

            // What was dropped fails on the turn after the change, before the change's own refresh can have been
            // answered and could cover what a stale reply wrote.
            QMap<QString, QString> dropped;
            QObject listener;
            QObject::connect(&center(), &AuthorizationCenter::userOrStudentChanged, &listener, [&] {
                QMetaObject::invokeMethod(
                    &listener, [&] { dropped = everyStoredRow(); }, Qt::QueuedConnection);
            });
            // The held request is the only one of its endpoint under way, and what the change asks for anew is not
            // dropped by it.
            bool wasDropped = false;
            QObject::connect(&KWRequestGate::shared(), &KWRequestGate::requestFinished, &listener,
                             [&](const VODRequest& request, bool isDropped) {
                                 const QString endpoint = request.methodName() + ' ' + request.relativeUrl;
                                 wasDropped |= isDropped && endpoint == first.endpoint;
                             });
            change.apply(first.child);
            ASSERT_FALSE(dropped.isEmpty()) << where;
            for (const QString& file : dropped.keys()) {
                const QStringList foreign = foreignRows(file, stored, dropped);
                EXPECT_TRUE(foreign.isEmpty()) << file.toStdString() << ", once dropped: " << where << '\n'
                                               << foreign.mid(0, 8).join('\n').toStdString();
            }
            deliverHeld(first.endpoint);
            settle();
            EXPECT_EQ(wasDropped, change.drops(first.endpoint)) << where;
            // Each change refreshes what the new child's screens show, and so rewrites its rows, but never with what
            // another child's database holds. The old child's database takes nothing after the change.
            const QMap<QString, QString> after = everyStoredRow();
            for (const QString& file : after.keys()) {
                const QStringList foreign = foreignRows(file, stored, after);
                EXPECT_TRUE(foreign.isEmpty()) << file.toStdString() << ": " << where << '\n'
                                               << foreign.mid(0, 8).join('\n').toStdString();
            }
            for (const QString& file : stored.keys()) {
                if (file.endsWith(service.sampleChild(first.child).id + ".sqlite")) {
                    EXPECT_TRUE(after.value(file) == stored.value(file)) << file.toStdString() << ": " << where;
                }
            }
        }
    }

    /// Notes every row that the databases hold at rest, all of them the service's own for that child.
    void noteRows()
    {
        for (const auto& [file, rows] : everyStoredRow().asKeyValueRange()) {
            for (const QString& row : rows.split('\n'))
                rowsAtRest[file].insert(row);
        }
    }

    /// The rows that the file holds now but neither held before nor at rest during the click-through, and that
    /// another database holds or held, but for their row ids: what came from another child or parent.
    QStringList foreignRows(const QString& file, const QMap<QString, QString>& before,
                            const QMap<QString, QString>& after) const
    {
        const auto withoutId = [](const QString& row) { return row.section('\t', 1); };
        QSet<QString> elsewhere;
        for (const auto& [other, rows] : rowsAtRest.asKeyValueRange()) {
            if (other != file) {
                for (const QString& row : rows)
                    elsewhere.insert(withoutId(row));
            }
        }
        for (const auto& [other, rows] : before.asKeyValueRange()) {
            if (other != file) {
                for (const QString& row : rows.split('\n'))
                    elsewhere.insert(withoutId(row));
            }
        }
        const QStringList was = before.value(file).split('\n');
        QStringList foreign;
        for (const QString& row : after.value(file).split('\n')) {
            if (!was.contains(row) && !rowsAtRest.value(file).contains(row) && elsewhere.contains(withoutId(row)))
                foreign.append(row.left(160));
        }
        return foreign;
    }

    Desktop desktop;
    const QString photo = desktop.path("photo.png");
    const QString switchRequest = QString("POST ") + KWSessionRequest::studentTokenPath;
    QList<mainScreens::Route> routes;
    QHash<QString, QSet<QString>> rowsAtRest;
};

TEST_F(StaleReplySweep, NoReplyHeldOverAChildSwitchReachesEitherChild)
{
    sweep({"switching to the other child", [this](int fromChild) { switchInTheApplication(1 - fromChild); },
           [](const QString& endpoint) { return !accountsOwn.contains(endpoint); }});
}

TEST_F(StaleReplySweep, NoReplyHeldOverASignInAsAnotherParentReachesAnyChild)
{
    // The other parent's child is stored once, so that the sign-in's own refresh finds its rows as they are.
    quit();
    signIn(demo::sample::otherParent);
    launch();
    sweep({"signing in as another parent", [this](int) { signIn(demo::sample::otherParent); },
           [](const QString&) { return true; }});
}

} // namespace
