/*
 * Runs the login page in three parts: the form, the history of earlier accounts that drops down
 * over it, and the sign-in. The constructor lays out the form and adds the history only if there
 * are stored logins. From then on the table and its arrow button exist or are null together, until
 * the last row is removed. A sign-in passes through two requests, the login and then the account
 * information, under one loading view, and its outcome leaves here as notifications, a pushed
 * binding screen, an alert or a toast.
 */
#include "account/view/KWLoginViewController.h"

#include "account/model/KWLogInAndOutService.h"
#include "account/view/KWAnonymousView.h"
#include "account/view/KWMineBindingTelephoneNumberViewController.h"
#include "account/view/KWMineForegetPasswordViewController.h"
#include "account/view/KWMineRegisterBindingStudentViewController.h"
#include "account/view/KWMineRegisterViewController.h"
#include "app/DMEnv.h"
#include "app/KWDataBaseUtility.h"
#include "app/KWEnvManager.h"
#include "app/KWNotifications.h"
#include "app/Routes.h"
#include "platform/Analytics.h"
#include "platform/Lifetime.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "ui/KWAlertView.h"
#include "ui/KWNavigationController.h"
#include "ui/KWTableView.h"
#include "ui/KWToast.h"
#include "ui/web/KWWebViewController.h"

#include <QFile>
#include <QPainter>

using namespace std::chrono_literals;

namespace {

constexpr int formInset = 45;
constexpr int fieldsTopGap = 31;
constexpr int fieldHeight = 40;
constexpr int fieldButtonWidth = 29;
constexpr int buttonHeight = 38;
constexpr int textIndent = 35;
constexpr int historyRowHeight = 37;
constexpr QColor fieldHint{223, 216, 206};

AuthorizationCenter& center()
{
    return AuthorizationCenter::defaultCenter();
}

KWTextFieldWithLeftImage* loginField(const QString& placeholder, const Image& icon)
{
    auto* field = new KWTextFieldWithLeftImage(placeholder);
    field->setLeftImage(icon, 6);
    field->setTextInsets(7, 0);
    field->setPlaceholderColor(fieldHint);
    field->setBottomLineWithColor(theme::withAlpha(fieldHint, 0.5), 1);
    field->setFixedHeight(fieldHeight);
    return field;
}

/// Takes the place of the field's standard clear button, and shows while the field is edited.
Button* clearButtonFor(TextField* field)
{
    Button* button = imageButton("delete_icon");
    button->setFixedSize(fieldButtonWidth, fieldHeight);
    // Taking the focus on a tap would end the editing of the field, and that hides this very
    // button.
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
    field->setClearButtonMode(TextField::ClearButtonMode::Never);
    QObject::connect(field, &TextField::editingBegan, button, &QWidget::show);
    QObject::connect(field, &TextField::editingEnded, button, &QWidget::hide);
    onTap(button, [field] { field->setText({}); });
    return button;
}

} // namespace

/// The arrow that opens the history, and points up while it is open.
class KWLoginViewController::PullButton : public Button {
public:
    PullButton()
    {
        setFixedSize(fieldButtonWidth, fieldHeight);
        setFocusPolicy(Qt::NoFocus);
    }

    void setAngle(qreal degrees)
    {
        angle = degrees;
        update();
    }

protected:
    void paintContent(QPainter& painter) override
    {
        painter.save();
        painter.translate(QRectF(rect()).center());
        painter.rotate(angle);
        // The origin now lies in the middle of the button, so the image starts at minus half its
        // size: one of 20 by 10 is drawn from (-10, -5) and turns about its own centre.
        arrow.paint(painter, {QPointF(arrow.width(), arrow.height()) / -2, arrow.size()});
        painter.restore();
    }

private:
    const Image arrow{"result_icon_unfold_default"};
    qreal angle = 0;
};

KWLoginViewController::KWLoginViewController()
    : KWViewController("Quillmark")
    , loginNameTextField(loginField("Quillmark帐号", "login_icon_user_yellow"))
    , passwordTextField(loginField("密码", "login_icon_pressword_yellow"))
    , headerView(imageView("login_bg_yellow", ImageView::ContentMode::FitWidth))
    , headerLogoView(imageView("login_quillmark_logo"))
    , loginButton(filledButton("登录", 15, theme::primary, theme::primary, buttonHeight / 2))
    , registerButton(textButton("注册", theme::primary, 15))
    , helpButton(textButton("登录问题", theme::hint, 14))
    , forgetPasswordButton(textButton("忘记密码？", theme::hint, 14))
    , autoFillForTestButton(textButton("测试帐号", theme::primary, 15))
    , dataSource(center().fetchUserInputLoginNameAndInputPassword())
{
    KW_NAME_VIEWS(loginNameTextField, passwordTextField, headerView, headerLogoView, loginButton, registerButton,
                  helpButton, forgetPasswordButton, autoFillForTestButton);
    // Puts the latest login first, which is the one that setUpHistory() fills into the form.
    std::ranges::reverse(dataSource);
    setupSubviews();
    connectControls();
    // Without stored logins tableView and pullButton stay null, and the name field keeps its
    // standard clear button.
    if (!dataSource.isEmpty())
        setUpHistory();
}

void KWLoginViewController::setupSubviews()
{
    setBackgroundColor(theme::white);
    setNavigationBarHidden(true);
    isBackGestureEnabled = false;

    Button* passwordClearButton = clearButtonFor(passwordTextField);
    View* cutView = verticalHairline(theme::hint);
    KW_NAME_VIEWS(passwordClearButton, cutView);
    passwordTextField->setSecureTextEntry(true);
    passwordTextField->setRightView(passwordClearButton);
    loginButton->setTitleColor(theme::withAlpha(theme::white, 0.5), Button::Highlighted);
    registerButton->setAroundBorderWithColor(theme::withAlpha(theme::primary, 0.7), 1);
    registerButton->setCornerRadius(buttonHeight / 2);
    // No layout below holds this button, so it gets its parent here and stays hidden until someone
    // places and shows it.
    autoFillForTestButton->setParent(contentView);
    autoFillForTestButton->hide();

    // The wider gap on the right makes up for the blank half of the full-width question mark.
    const LayoutItem links =
        row({.justify = Align::Center}, {gap(6), withSize(helpButton, 80, 44), gap(6), withHeight(cutView, 13), gap(12),
                                         withSize(forgetPasswordButton, 80, 44)});
    pin(headerView, headerLogoView, {.offset = {0, theme::statusBarHeight / 2}});
    column(contentView, {headerView, column({.margins = {formInset, fieldsTopGap, formInset, 0}},
                                            {loginNameTextField, gap(10), passwordTextField, gap(30),
                                             withHeight(loginButton, buttonHeight), gap(15),
                                             withHeight(registerButton, buttonHeight), gap(6), links})});
    if (DMEnv::isDevelopmentEnv())
        pin(contentView, new KWAnonymousView, {.bottom = 24});
}

void KWLoginViewController::connectControls()
{
    onTap(contentView, [this] { hideKeyboard(); });
    onTap(loginButton, [this] { loginAction(); });
    onTap(registerButton, [this] { registerButtonAction(); });
    onTap(forgetPasswordButton, [this] { forgetPasswordButtonAction(); });
    onTap(helpButton, [this] { helpButtonAction(); });
    onTap(autoFillForTestButton, [this] { autoFillForTestAction(); });
    // Enter in the login name goes on to the password, and in the password signs in.
    loginButton->setKeys(enterKeys);
}

void KWLoginViewController::registerButtonAction()
{
    push(new KWMineRegisterViewController);
}

void KWLoginViewController::forgetPasswordButtonAction()
{
    push(new KWMineForegetPasswordViewController);
}

void KWLoginViewController::helpButtonAction()
{
    push(new KWWebViewController(KWEnvManager::sharedInstance().feBaseURL + "/#/registerhelp", "登录注册帮助"));
}

void KWLoginViewController::fillIn(const QString& loginName, const QString& password)
{
    loginNameTextField->setText(loginName);
    passwordTextField->setText(password);
}

void KWLoginViewController::hideKeyboard()
{
    // The history closes along with the keyboard, so a tap on the empty page dismisses both.
    tapAction();
    endEditing();
}

void KWLoginViewController::autoFillForTestAction()
{
    const auto& accounts = KWEnvManager::sharedInstance().testAccounts;
    if (accounts.isEmpty())
        return;
    // Goes round the list: with three accounts the taps fill in 0, 1, 2 and then 0 again. The
    // check for an empty list above also keeps the remainder from dividing by zero.
    const auto& [loginName, password] = accounts[clickCount++ % accounts.size()];
    fillIn(loginName, password);
}

void KWLoginViewController::popToRootViewController()
{
    if (KWNavigationController* stack = navigationController())
        stack->popToRootViewController(false);
}

void KWLoginViewController::recursiveCheckArrCount(std::shared_ptr<const QVariantList> list)
{
    // Each look at the list arms the next one 10 ms later, until the size is exactly two. The
    // lambda holds a share of the list, so it lives on between the looks, while another holder
    // does the filling.
    Clock::current().after(10ms, this, [this, list] {
        if (list->size() == 2)
            routes().selectTab(Routes::Tab::Child);
        else
            recursiveCheckArrCount(list);
    });
}

// The history

void KWLoginViewController::setUpHistory()
{
    // Must run with at least one stored login, since the end of this method reads the first. The
    // arrow and the clear button share the right side of the name field, so that field needs its
    // own clear button as well.
    pullButton = new PullButton;
    Button* nameClearButton = clearButtonFor(loginNameTextField);
    View* nameRightView = box(row({nameClearButton, pullButton}));
    tableView = new KWTableView;
    KW_NAME_VIEWS(pullButton, nameClearButton, nameRightView, tableView);

    loginNameTextField->setRightView(nameRightView);
    // turnPullButton() disables the arrow while it turns, so a second tap cannot reverse the list
    // halfway.
    onTap(pullButton, [this] { tableView->isHidden() ? showTableView() : hideTableView(); });

    tableView->setBackgroundColor(theme::white);
    tableView->setRowHeight(historyRowHeight);
    tableView->setSeparatorInsets(textIndent);
    tableView->setSeparatorColor(theme::withAlpha(theme::fieldBorder, 0.8));
    tableView->hide();
    reloadHistory();
    fillIn(dataSource.first().accountLoginName, dataSource.first().accountPassword);
}

void KWLoginViewController::reloadHistory()
{
    // Called again after each removal, because both the rows and the height of the table follow
    // from dataSource. Choosing a row fills in both fields and closes the list, but does not sign
    // in.
    tableView->setSections({rowsOf(
        dataSource, [this](const StoredLogin& login) { return historyCell(login); },
        [this](const StoredLogin& login) {
            fillIn(login.accountLoginName, login.accountPassword);
            hideTableView();
        })});

    // A history that is longer than the screen scrolls.
    const int top = headerView->heightForWidth(theme::screenWidth) + fieldsTopGap + fieldHeight;
    // The table starts right under the name field. With a header 200 high, top is 200 + 31 + 40 =
    // 271; three rows then take 111, and a long history is cut to what the screen has left below
    // 271.
    const int height = std::min(int(dataSource.size()) * historyRowHeight, theme::screenHeight - top);
    tableView->setFixedHeight(height);
    pin(contentView, tableView, {.left = formInset, .top = top, .right = formInset});
}

KWTableViewCell* KWLoginViewController::historyCell(const StoredLogin& login)
{
    Button* removeButton = imageButton("eidt_button_clear_default");
    KW_NAME_VIEWS(removeButton);
    // Holds its own copy of the login, not a reference into dataSource, since removeButtonAction()
    // takes that row out of the list.
    onTap(removeButton, [this, login] { removeButtonAction(login); });
    return cellWith(row({gap(textIndent), flex(label(theme::title, 15, login.accountLoginName)),
                         withSize(removeButton, fieldButtonWidth, historyRowHeight)}));
}

void KWLoginViewController::showTableView()
{
    fadeIn(tableView);
    turnPullButton(true);
}

void KWLoginViewController::hideTableView()
{
    fadeOut(tableView);
    turnPullButton(false);
}

void KWLoginViewController::tapAction()
{
    if (tableView && !tableView->isHidden())
        hideTableView();
}

void KWLoginViewController::turnPullButton(bool shown)
{
    pullButton->setEnabled(false);
    // Opening runs from 0 to 180 degrees and closing runs back: at a quarter of the way the arrow
    // stands at 45 when opening and at 135 when closing.
    turning.start(
        Animation::standardDuration,
        [this, shown](qreal progress) { pullButton->setAngle(180 * (shown ? progress : 1 - progress)); },
        [this, shown] {
            // The form's buttons switch only when the turn has ended: off once the list is open,
            // on again once it is closed.
            setFormButtonsEnabled(!shown);
            pullButton->setEnabled(true);
        });
}

void KWLoginViewController::setFormButtonsEnabled(bool enabled)
{
    for (Button* button : {loginButton, registerButton, helpButton, forgetPasswordButton})
        button->setEnabled(enabled);
}

void KWLoginViewController::removeButtonAction(const StoredLogin& login)
{
    // An account that waits for its binding is current, and would be stored again on quitting.
    if (login.accountId == center().userId())
        center().logout();
    center().removeAccountWithAccountId(login.accountId);
    paths::remove(KWDataBaseUtility::accountDataBasePath(login.accountId));
    // Empties the form if it still shows the removed account, so that its name and password do not
    // stay behind.
    if (login.accountLoginName == loginNameTextField->text())
        fillIn({}, {});

    // Matches by account id, so every row of that account goes, even if it was stored under
    // several login names.
    dataSource.removeIf([&](const StoredLogin& row) { return row.accountId == login.accountId; });
    if (!dataSource.isEmpty())
        return reloadHistory();

    // The last row is gone, and with it the history. A turn still running must stop first, because
    // its steps use pullButton, which becomes null below.
    turning.stop();
    tableView->hide();
    // The tap that led here came from a button inside this table, so the table is deleted later
    // and not during its own event. The null pointer makes tapAction() pass it over from now on.
    std::exchange(tableView, nullptr)->deleteLater();
    pullButton = nullptr;
    loginNameTextField->setRightView(nullptr);
    loginNameTextField->setClearButtonMode(TextField::ClearButtonMode::WhileEditing);
    // The list was open, which had switched these buttons off, and the stopped turn will not
    // switch them on again.
    setFormButtonsEnabled(true);
}

// Signing in

void KWLoginViewController::loginAction()
{
    // Only the name is checked here. An empty password goes to the service, which answers for it.
    if (loginNameTextField->text().isEmpty())
        return KWToast::showInfo("登录名不能为空！");

    showLoadingView();
    // The callbacks come in pairs: success and failure of the login, then success and failure of
    // the account information. Each is bound to the life of this page, so an answer that arrives
    // after it is gone does nothing.
    KWLogInAndOutService::loginAndGetAccountInfoInChainWithLoginName(
        loginNameTextField->text(), passwordTextField->text(), whileAlive(this, [this] { loginSucceeded(); }),
        whileAlive(this, [this](const KWNetWorkError& error) { loginFailed(error); }),
        whileAlive(this, [this] { accountInfoArrived(); }), whileAlive(this, [this](const KWNetWorkError& error) {
            hideLoadingView();
            KWToast::showInfo(error.localizedDescription());
        }));
}

void KWLoginViewController::loginSucceeded()
{
    // The loading view stays up here, because the account information is still to come;
    // accountInfoArrived() or the last failure callback takes it down.
    analytics::event("click_loginbutton", {{"loginState", "login_success"}});
    NotificationCenter::post(KWNotification::loginFinished);
    NotificationCenter::post(KWNotification::refreshBadges);
    endEditing();
}

void KWLoginViewController::loginFailed(const KWNetWorkError& error)
{
    hideLoadingView();
    analytics::event("click_loginoutbutton", {{"loginState", "login_fail"}});
    // Compared by its message and before the codes, so a student account gets this hint whatever
    // code comes with it.
    if (error.msg == KWLogInAndOutService::studentAccountMessage)
        KWToast::showInfo("学生账号无法登录家长端哦！");
    else if (error.errorCode == KWReplyCode::unknownAccount || error.errorCode == KWReplyCode::wrongPassword)
        showRefusedLogin(error);
    else if (error.errorCode == KWReplyCode::noChildBound || error.errorCode == KWReplyCode::noPhoneBound)
        leadToBinding(error);
    else
        KWToast::showInfo(error.localizedDescription());
}

void KWLoginViewController::leadToBinding(const KWNetWorkError& error)
{
    // Any code other than noChildBound leads to the phone number, so callers should pass only the
    // two binding codes, as loginFailed() does.
    if (error.errorCode == KWReplyCode::noChildBound)
        push(new KWMineRegisterBindingStudentViewController);
    else
        push(new KWMineBindingTelephoneNumberViewController);
}

void KWLoginViewController::showRefusedLogin(const KWNetWorkError& error)
{
    showAlert({.text = error.localizedDescription()});
}

void KWLoginViewController::accountInfoArrived()
{
    hideLoadingView();
    // The login page is left only when the account names a child. An answer without an account or
    // with an empty name keeps the page open and shows a short toast on it.
    if (center().account() && !center().account()->bindingStudentName.isEmpty())
        NotificationCenter::post(KWNotification::hideLoginPage);
    else
        KWToast::showInfo("服务器吓cry了！呆会儿试试吧", contentView, 500ms);
}
