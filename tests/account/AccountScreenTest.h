#pragma once

#include "app/KWDataBaseUtility.h"
#include "app/KWNotifications.h"
#include "app/db/FMDatabaseManager.h"
#include "demo/Identities.h"
#include "demo/TextMessages.h"
#include "platform/NotificationCenter.h"
#include "support/gui/AppTest.h"
#include "ui/KWTableView.h"

/// The application, with the steps and checks that the account screens' tests share.
class AccountScreenTest : public AppTest {
protected:
    using Parameters = QMap<QString, QString>;

    static constexpr auto newPhone = "13912345678";
    static constexpr auto sessionEndpoint = "/v1/user/user-session";

    AccountScreenTest()
    {
        using namespace KWNotification;
        for (const char* name : {hideLoginPage, registrationFinished, studentBoundAfterSkipping, phoneBound,
                                 childSwitched, scoreBindingFinished})
            NotificationCenter::observe(name, &observer, [this, name] { posted << name; });
    }

    void submit()
    {
        gui::click("redButton");
        settle();
    }

    /// Asks for the phone's code, and types in the one that the service sent.
    void provePhone(const QString& phoneNumber)
    {
        gui::type("phoneNumberTextField", phoneNumber);
        gui::click("validatorButton");
        settle();
        gui::type("validatorTextField", service.state<demo::TextMessages>().codeFor(phoneNumber));
    }

    void describePupil(const QString& name, const QString& number)
    {
        gui::type("nameTextField", name);
        gui::type("certificateTextField", number);
    }

    /// Presses the form's button and leaves the screen before the endpoint answers.
    void submitAndLeave(const QString& endpoint)
    {
        service.once(endpoint).hang();
        gui::click("redButton");
        waitUntilHeld(endpoint);
        goBack();
        service.release();
        settle();
    }

    /// Puts what the store holds in place of what is in memory, as a start after a crash would.
    void reloadFromStore() { ASSERT_TRUE(center().restoreRecentUsedAccount()); }

    void expectCurrentChild(const demo::Pupil& child)
    {
        EXPECT_EQ(account().studentId, child.id);
        EXPECT_EQ(account().bindingStudentName, child.name);
        EXPECT_EQ(FMDatabaseManager::path(), KWDataBaseUtility::studentDataBasePath(center().userId(), child.id));
    }

    /// The school and the numbers that the service keeps for the child, as a sign-in brings them.
    void expectWholeDetails(const demo::Pupil& child)
    {
        expectCurrentChild(child);
        using Type = demo::Identities::Type;
        const auto& identities = service.state<demo::Identities>();
        EXPECT_EQ(account().schoolName, child.school->plan.name);
        EXPECT_EQ(account().bindingStudentRollNo, identities.of(child, Type::RollNumber).value(0));
        EXPECT_EQ(account().bindingStudentNumber, identities.of(child, Type::StudentNumber));
        EXPECT_EQ(account().bindingStudentTestTicket, identities.of(child, Type::TestTicket));
    }

    KWTableView* table() { return gui::find<KWTableView>({}, topScreen()); }

    /// Each row of the table's section as its texts, and "✓" for a set tick.
    QStringList rows(int section)
    {
        QStringList lines;
        for (int row = 0; row < table()->numberOfRows(section); ++row) {
            table()->scrollToRow(section, row);
            gui::settle();
            QWidget* cell = table()->cellForRow(section, row);
            const bool isTicked = gui::pictures(cell).contains("list_select_selected_yellow");
            lines << gui::texts(cell).join(' ') + (isTicked ? " ✓" : "");
        }
        table()->setContentOffset(0);
        gui::settle();
        return lines;
    }

    Parameters sentTo(const QString& endpoint) const { return service.lastRequest(endpoint).parameters; }
    bool loginWindowIsUp() const { return app->controller.loginWindow(); }
    const demo::Pupil& namesake(int school) const { return service.schools()[school].namesake(); }

    /// The notifications with which the account screens announce a change, in their order.
    QStringList posted;

private:
    QObject observer;
};
