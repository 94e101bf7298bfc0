/*
 * Fills the screen with one picture, fitted to the width, in a scroll view, so a picture taller
 * than the screen can still be read.
 */
#include "score/view/KWScorePublishFlowViewController.h"

#include "ui/ScrollView.h"

KWScorePublishFlowViewController::KWScorePublishFlowViewController()
    : KWViewController("成绩发布流程")
{
    ScrollView* rootScrollView = scrolling(column({imageView("publish_flow", ImageView::ContentMode::FitWidth)}));
    KW_NAME_VIEWS(rootScrollView);
    rootScrollView->setShowsScrollIndicator(false);
    fill(contentView, rootScrollView);
}
