/*
 * Supplies what the account forms share: the layout, the checks before a request and the callbacks
 * after it. A subclass passes its red button to the constructor, calls setUpViews() with its form,
 * and sends its request in redButtonAction(). The callbacks it hands to that request take the
 * loading view down again, so the subclass must have shown one first.
 */
#include "account/view/KWFormViewController.h"

#include "app/Routes.h"
#include "platform/Lifetime.h"
#include "ui/KWAlertView.h"
#include "ui/KWNavigationController.h"
#include "ui/KWToast.h"

namespace {

constexpr int shortestPassword = 6;

LayoutItem linkRow(const QList<Button*>& links, int leftGap)
{
    // One link, or three, are simply centred without a divider. Only a pair gets two flexible
    // halves of equal weight.
    if (links.size() != 2)
        return row({.justify = Align::Center}, LayoutItems(links.begin(), links.end()));

    // The divider keeps to the middle of the screen, however long the two titles are.
    View* cutView = verticalHairline(theme::hint);
    KW_NAME_VIEWS(cutView);
    return row({flex(row({stretch(), links.first(), gap(leftGap)})), withHeight(cutView, 13),
                flex(row({gap(12), links.last(), stretch()}))});
}

} // namespace

KWFormViewController::KWFormViewController(const QString& title, Button* redButton)
    : KWViewController(title)
    , redButton(redButton)
{
    KW_NAME_VIEWS(redButton);
    redButton->setFixedHeight(44);
    // The enter keys therefore run the same action as a tap.
    redButton->setKeys(enterKeys);
    onTap(redButton, [this] { redButtonAction(); });
}

void KWFormViewController::setUpViews(LayoutItem form, const QList<Button*>& links, int leftLinkGap)
{
    column(contentView, {std::move(form), padded(redButton, {theme::margin, 30, theme::margin, 18}),
                         linkRow(links, leftLinkGap), stretch()});
}

void KWFormViewController::endEditingOnReturn(const QList<TextField*>& fields)
{
    for (TextField* field : fields)
        connect(field, &TextField::returnPressed, field, &TextField::endEditing);
}

Button* KWFormViewController::linkButton(const QString& title)
{
    Button* button = textButton(title, theme::hint, 14);
    button->setFixedHeight(29);
    return button;
}

bool KWFormViewController::check(bool condition, const QString& complaint)
{
    if (!condition)
        showAlert({.text = complaint});
    return condition;
}

bool KWFormViewController::checkNewPassword(const QString& password)
{
    return check(password.size() >= shortestPassword, "请设置6位以上密码");
}

bool KWFormViewController::checkNewPassword(const QString& password, const QString& confirmation)
{
    // The length is checked first and a failure stops there, so at most one alert appears: "12345"
    // with a different confirmation only brings up the complaint about the length.
    return checkNewPassword(password) && check(password == confirmation, "两次输入不一致");
}

KWAlertView* KWFormViewController::showHelp(const QString& title, const QString& text)
{
    endEditing();
    KWAlertView* alert = showAlert({.title = title, .text = text, .scrolls = true, .confirmTitle = "我知道了"});
    // The longest title just fits on one line at this size.
    alert->titleLabel->setFont(theme::boldFont(16));
    return alert;
}

KWViewController* KWFormViewController::screenBelow() const
{
    const KWNavigationController* stack = navigationController();
    return stack ? stack->viewControllerBelow(this) : nullptr;
}

bool KWFormViewController::isAboveScoreList() const
{
    const Routes::Screen below = routes().identify(screenBelow());
    return below == Routes::Screen::ExamList || below == Routes::Screen::StudyGuide;
}

KWSuccess<> KWFormViewController::stopWaiting()
{
    return whileAlive(this, [this] {
        hideLoadingView();
        endEditing();
    });
}

KWSuccess<> KWFormViewController::finish()
{
    return whileAlive(this, [this] {
        hideLoadingView();
        // Names the base class, so that an override of backAction() in a subclass is not run after
        // a successful request.
        KWViewController::backAction();
    });
}

KWFailure KWFormViewController::showFailure()
{
    // Only the hiding is tied to the life of the screen. The outer callback holds no bare pointer
    // to it, so the toast can still be shown after the screen is gone.
    return [hideLoading = whileAlive(this, [this] { hideLoadingView(); })](const KWNetWorkError& error) {
        hideLoading();
        KWToast::showInfo(error.localizedDescription());
    };
}
