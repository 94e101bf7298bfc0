#include "ui/KWGuideView.h"

#include "ui/PhoneWindow.h"
#include "ui/Theme.h"

KWGuideView::~KWGuideView()
{
    delete window;
}

void KWGuideView::showWithGuideViewShowBlock(const std::function<void(View*)>& block)
{
    close();
    window = new View;
    auto* maskView = new View(theme::withAlpha(Qt::black, 0.6));
    auto* mainView = new View;
    KW_NAME_VIEWS(maskView, mainView);
    overlay(window, {maskView, mainView});
    PhoneWindow::keyWindow()->present(window, PhoneWindow::Layer::Guide);
    layoutIfNeeded(window);
    if (block)
        block(mainView);
}

void KWGuideView::close()
{
    // A guide is usually closed by a tap on its own picture, which has to outlive that tap.
    if (View* closing = std::exchange(window, nullptr)) {
        closing->hide();
        closing->deleteLater();
    }
}
