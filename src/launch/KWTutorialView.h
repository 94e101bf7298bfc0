#pragma once

#include "ui/Button.h"

class Pager;

/// The pages that introduce the application on its first launch. It deletes itself when the parent has left it.
class KWTutorialView : public View, public BackHandler {
    Q_OBJECT

public:
    KWTutorialView();

    bool handleBack() override;

private:
    int pageInView() const;
    void showProgress();
    void advance();
    void dismiss();

    Pager* pager;
    Button* nextButton;
    Button* skipButton;
    QList<View*> dots;
};
