#pragma once

#include "platform/Clock.h"
#include "ui/Button.h"
#include "ui/ModalView.h"

/// The application's alert: an optional title, a message and one or two buttons. One that has nothing to ask, with
/// one button that does nothing more than close it, also closes on a click beside it.
class KWAlertView : public ModalView {
    Q_OBJECT

public:
    /// One button is "确定"; two or more are "取消" and "确定".
    explicit KWAlertView(int buttonCount = 1, bool isShowTitle = false);

    /// Runs after the confirm button has closed the alert.
    void setHideWithConfirmBlock(std::function<void()> block) { confirmBlock = std::move(block); }
    /// Shows a long, left-aligned text that scrolls, in place of the message.
    void replaceLabelToTextViewWithContent(const QString& content);
    /// Shows other content in place of the message.
    void setBody(LayoutItem body);
    /// Disables the confirm button and counts the seconds down in its title.
    void disableInteractiveForSeconds(int seconds);

    Label* const titleLabel;
    Label* const contentLabel;
    Button* const confirmButton;
    Button* const cancelButton;

protected:
    virtual void confirm();
    void cancel() override;

private:
    bool onlyInforms() const;
    void countDown(const QString& title, int secondsLeft);

    View* bodyView;
    std::function<void()> confirmBlock;
    Timer countdownTimer;
};

/// An alert in one expression: `showAlert({.text = "输入手机格式有误"});`
struct Alert {
    QString title{};
    QString text{};
    /// A long text: left-aligned and scrolling.
    bool scrolls = false;
    /// Without it the alert has the confirm button only.
    QString cancelTitle{};
    QString confirmTitle = "确定";
    /// Wrap it in whileAlive() when it touches a screen.
    std::function<void()> onConfirm{};
};

KWAlertView* showAlert(const Alert& alert);
