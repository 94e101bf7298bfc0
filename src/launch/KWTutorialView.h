#pragma once

#include "ui/Button.h"

class Pager;

/// The pages that introduce the application on its first launch. It deletes itself when the parent has left it.
class KWTutorialView : public View, public BackHandler {
    Q_OBJECT

public:
    KWTutorialView();

    bool handleBack() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int pageInView() const;
    void showProgress();
    void advance();
    void dismiss();
    void placeForHeight(int windowHeight);

    Pager* pager;
    Button* nextButton;
    Button* skipButton;
    QList<View*> dots;
    View* dotRow;
    /// Above each page's picture.
    QList<View*> topGaps;
};
