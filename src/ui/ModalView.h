#pragma once

#include "View/Base/View.h"
#include "ui/Animation.h"
#include "ui/Gestures.h"

#include <QPointer>

/// The base of alerts, menus and sheets: it dims the window, takes all input while it is up, and deletes itself when
/// it has been dismissed. Esc cancels it. When it has gone, the keyboard's focus is back where it was before it came.
class ModalView : public View, public BackHandler {
    Q_OBJECT

public:
    ModalView();

    /// Brings it up in the key window's alert layer.
    void show();
    /// Takes it away and then runs `done`. Only the first call counts.
    void dismiss(Animation::Done done = {});

    bool handleBack() override;

signals:
    void dismissed();

protected:
    /// Makes the view a sheet: this panel rises from the bottom edge, and a tap beside it cancels.
    void setSheet(QWidget* panel);
    /// What Esc does; dismisses unless overridden.
    virtual void cancel();

private:
    void slideSheet(qreal from, qreal to, Animation::Done done);

    QWidget* sheet = nullptr;
    QPointer<QWidget> focusBefore;
    Animation sliding;
    qreal sheetShown = 0;
    bool isDismissed = false;
};
