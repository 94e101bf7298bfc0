#pragma once

#include "platform/Clock.h"
#include "ui/Image.h"
#include "ui/ModalView.h"

/// Darkens the window for about two seconds to say that something has succeeded.
class SuccessNoticeView : public ModalView {
    Q_OBJECT

public:
    static void showNoticeWithText(const QString& text, const Image& picture = {});

private:
    SuccessNoticeView(const QString& text, const Image& picture);

    Timer hideTimer;
};
