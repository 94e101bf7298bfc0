/*
 * Runs the screen of the children around `selection`, the state from which the view is drawn. Each
 * appearance draws what is held and then loads the list, whose arrival replaces it. A tap on
 * another child notes its id in chosenId and starts the switch; the childSwitched notification
 * drops the old teachers, and the service's reply brings the new ones. Adding a child or a number
 * is left to pushed screens.
 */
#include "account/view/KWChildsViewController.h"

#include "account/model/KWChildsService.h"
#include "account/view/KWChildsView.h"
#include "account/view/KWMineAddRollNoViewController.h"
#include "account/view/KWMineAddStudentNumberViewController.h"
#include "account/view/KWMineAddTestTicketViewController.h"
#include "account/view/KWMineRegisterBindingStudentViewController.h"
#include "app/AuthorizationCenter.h"
#include "app/KWNotifications.h"
#include "platform/Analytics.h"
#include "platform/Lifetime.h"
#include "platform/NotificationCenter.h"
#include "ui/KWToast.h"

namespace {

constexpr int mostChildren = 2;

AuthorizationCenter& center()
{
    return AuthorizationCenter::defaultCenter();
}

} // namespace

KWChildsViewController::KWChildsViewController()
    : KWViewController("孩子信息")
    , childsView(new KWChildsView)
    , addButton(imageButton("nav_button_add_deault_", "nav_button_add_press_"))
{
    KW_NAME_VIEWS(childsView, addButton);
    setAnalyticsPage("PageKWChilds");
    addButton->setContentInsets({theme::margin, 0, theme::margin, 0});
    pin(navigationBar, addButton, {.top = 0, .right = 0, .bottom = 0});
    fill(contentView, childsView);

    onTap(addButton, [this] { addButtonAction(); });
    connect(childsView, &KWChildsView::tapWithIndex, this, &KWChildsViewController::tapWithIndex);
    connect(childsView, &KWChildsView::bindingWithEventName, this, &KWChildsViewController::bindingWithEventName);
    NotificationCenter::observe(KWNotification::childSwitched, this, &KWChildsViewController::childSwitched);
}

void KWChildsViewController::viewWillAppear()
{
    // Drawn before the list is asked for, because the view reads the account anew and a number
    // added on a pushed screen then shows at once.
    childsView->renderViewWithSelection(selection);
    setUpModel();
}

void KWChildsViewController::setUpModel()
{
    // Whether a further child may be added is known only from the list.
    if (selection.childsIdArr.isEmpty())
        addButton->hide();
    showLoadingView();
    // The callbacks use `this`, hence whileAlive: a reply can come after the screen has been
    // closed.
    KWChildsService::getChildsWithSuccess(
        whileAlive(this, [this](const KWChildsSelection& list) { listArrived(list); }),
        whileAlive(this, [this](const KWNetWorkError& error) { listFailed(error); }));
}

void KWChildsViewController::listArrived(const KWChildsSelection& list)
{
    hideLoadingView();
    selection = list;
    childsView->renderViewWithSelection(selection);
    // One child leaves the add button visible; two or more set the flag, and a later, shorter list
    // does not clear it here.
    if (selection.childsIdArr.size() >= mostChildren)
        hasAllChildren = true;
    addButton->setVisible(!hasAllChildren);
}

void KWChildsViewController::listFailed(const KWNetWorkError& error)
{
    // The children shown before stay; without them, the row of children says why there are none.
    failLoadingView(error.localizedDescription(), whileAlive(this, [this] { setUpModel(); }));
    KWToast::showInfo(error.localizedDescription());
    childsView->renderViewWithSelection(selection);
}

void KWChildsViewController::tapWithIndex(int row)
{
    const KWAccountPerferenceSetting* setting = center().accountPerferenceSetting();
    // The view draws its rows from the names, so the row is checked against the ids before it
    // indexes them. With childIndex 0 and two ids, row 1 goes on, while row 0 is already current
    // and ends here.
    if (!setting || row == setting->childIndex || row >= selection.childsIdArr.size())
        return;

    const auto showTeachers = whileAlive(this, [this](const QList<KWClassTeacher>& teachers) {
        hideLoadingView();
        selection.teacherArr = teachers;
        childsView->renderViewWithSelection(selection);
    });
    const auto showFailure = whileAlive(this, [this](const KWNetWorkError& error) {
        hideLoadingView();
        KWToast::showInfo(error.localizedDescription());
    });
    // Noted before the switch begins, so that childSwitched can tell this screen's own switch from
    // one begun elsewhere.
    chosenId = selection.childsIdArr[row];
    showLoadingView();
    KWChildsService::switchChildWithStudentId(chosenId, row, showTeachers, showFailure);
}

// After a switch to "B" from here, chosenId equals the current id and no reload follows, as
// showTeachers completes the screen. The exchange also empties chosenId, so a later switch to "A"
// from elsewhere compares "" with "A" and reloads. A hidden screen skips that, since
// viewWillAppear loads the list anyway.
void KWChildsViewController::childSwitched()
{
    selection.teacherArr.clear();
    childsView->renderViewWithSelection(selection);
    // A switch that was begun elsewhere brings this screen no teachers, and has dropped its request for the list.
    if (std::exchange(chosenId, {}) != center().studentId() && isVisible())
        setUpModel();
}

void KWChildsViewController::bindingWithEventName(const QString& eventName)
{
    // The last branch takes every other name; the view emits just three, so there it stands for
    // addStudentNumberEvent. A new event needs its own branch, or it opens the student number
    // screen.
    if (eventName == KWChildsView::addTestTicketEvent)
        push(new KWMineAddTestTicketViewController);
    else if (eventName == KWChildsView::addRollNoEvent)
        push(new KWMineAddRollNoViewController);
    else
        push(new KWMineAddStudentNumberViewController);
}

void KWChildsViewController::addButtonAction()
{
    analytics::event("click_mine_child_add");
    push(new KWMineRegisterBindingStudentViewController);
}
