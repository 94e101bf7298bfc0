#pragma once

#include "report/view/ReportCard.h"

class ImageView;
struct KWQASingleReportViewModel;

/// The child's score and medals in a subject, above the figures of the class and the grade.
class KWQAReportContrastView : public ReportCard {
    Q_OBJECT

public:
    KWQAReportContrastView();

    void renderViewWithViewModel(const KWQASingleReportViewModel& viewModel);

signals:
    void titleMedalImageViewDidPress();
    void badgeMedalImageViewDidPress();

private:
    LayoutItem header();
    ImageView* makeMedalView(void (KWQAReportContrastView::*didPress)());
    LayoutItem makeRows();

    Label* scoreLabel;
    ImageView* leftMedalImageView;
    ImageView* rightMedalImageView;
    /// In place of the medals where the school hides what they come of and none is left to show.
    Label* medalsHiddenLabel;
    QList<Label*> detailLabels;
    Label* conclusionLabel;
};
