#pragma once

#include "account/view/KWFormView.h"
#include "net/KWCallback.h"
#include "ui/KWViewController.h"

class KWAlertView;

/// The base of the account screens that send what is typed into a few fields with one button.
class KWFormViewController : public KWViewController {
    Q_OBJECT
protected:
    /// Adopts the button, whose taps call redButtonAction().
    KWFormViewController(const QString& title, Button* redButton);

    virtual void redButtonAction() = 0;

    /// Lays out the form, the button under it, and under that the links with a divider between them. Two links
    /// stand either side of a divider in the middle, the first `leftLinkGap` from it and the second 12.
    void setUpViews(LayoutItem form, const QList<Button*>& links = {}, int leftLinkGap = 12);
    /// Makes the return key of these fields end the editing.
    void endEditingOnReturn(const QList<TextField*>& fields);
    static Button* linkButton(const QString& title);

    /// Shows the complaint in an alert unless the condition holds, and answers the condition.
    static bool check(bool condition, const QString& complaint);
    static bool checkNewPassword(const QString& password);
    static bool checkNewPassword(const QString& password, const QString& confirmation);

    /// Ends the editing and shows a long explanation in an alert.
    KWAlertView* showHelp(const QString& title, const QString& text);

    /// Null for the root of a stack.
    KWViewController* screenBelow() const;
    /// Whether the screen below is a list of scores that waits for this binding to fetch again.
    bool isAboveScoreList() const;

    // Callbacks for the request that the loading view waits for.

    /// Takes the loading view down and ends the editing.
    KWSuccess<> stopWaiting();
    /// Takes the loading view down and pops the screen.
    KWSuccess<> finish();
    /// Takes the loading view down and shows the error in a toast, the latter even when the screen has been left.
    KWFailure showFailure();

    Button* const redButton;
};
