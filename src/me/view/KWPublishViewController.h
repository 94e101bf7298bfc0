#pragma once

#include "platform/Callback.h"
#include "ui/KWPublishView.h"
#include "ui/KWViewController.h"

/// Composes a short post of text and pictures. What "发送" does with them is its creator's business.
class KWPublishViewController : public KWViewController {
    Q_OBJECT

public:
    using Action = Callback<KWPublishViewController*>;

    /// A `maxImageNumber` below 1 leaves the composer's own limit.
    explicit KWPublishViewController(Action completAction = {}, int maxImageNumber = 0);

    KWPublishView* const publishView;

private:
    void rightBarButtonPressed() override { completAction(this); }

    const Action completAction;
};
