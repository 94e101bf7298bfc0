#pragma once

#include "ui/Button.h"

class KWGroupStackView;

/// The sheet of share targets that lies over a screen. Targets whose application is not installed are left out.
class KWShareAlertView : public View, public BackHandler {
    Q_OBJECT

public:
    enum Tag { QQFriends = 1, QQZone, WeChatFriends, WeChatMoment, Sina };

    explicit KWShareAlertView(const QList<Tag>& showShareButtons = {QQFriends, QQZone, WeChatFriends, WeChatMoment,
                                                                    Sina});

    /// The share client's name for the target.
    static QString snsNameofButtonTag(Tag tag);

    bool handleBack() override;

signals:
    void targetTapped(KWShareAlertView::Tag tag);
    /// By "取消", a tap on the mask or Esc.
    void cancelled();

private:
    Button* targetButton(Tag tag);

    View* const maskView;
    KWGroupStackView* const groupView;
    View* const containerView;
    Button* const whiteButton;
};
