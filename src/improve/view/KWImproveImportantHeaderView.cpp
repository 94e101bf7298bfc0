/*
 * Lays out the two subjects, the judgement and the report button once, in the constructor, and
 * fills in the texts on each render. A press on the button leaves as a signal, so the owner
 * decides where it leads.
 */
#include "improve/view/KWImproveImportantHeaderView.h"

#include "improve/view/ImproveLook.h"
#include "score/view/FiguresSection.h"
#include "score/view/HiddenFigures.h"

KWImproveImportantHeaderView::KWImproveImportantHeaderView()
    : View(theme::white)
    , leftContentLabel(label(theme::accent, 17))
    , rightContentLabel(label(theme::accent, 17))
    , infoLabel(paragraph(theme::detail, 14, {}, 7))
    , redButton(filledButton("查看分析报告", 13, theme::primary, theme::primaryPressed, 16))
{
    // The strips, the section bar and the titles stay as built here. The labels that change are
    // members, as rendering must reach them later.
    View* topGrayView = improveLook::grayStrip(theme::border);
    View* sectionView = improveLook::sectionBar("提分趋势");
    Label* leftTitleLabel = label(theme::title, 14, "劣势学科");
    Label* rightTitleLabel = label(theme::title, 14, "优势学科");
    View* grayView = improveLook::grayStrip(theme::border);
    KW_NAME_VIEWS(topGrayView, sectionView, leftTitleLabel, rightTitleLabel, leftContentLabel, rightContentLabel,
                  infoLabel, redButton, grayView);
    // The navigation bar's own line lies above it.
    topGrayView->setTopLineWithColor(theme::border, 0);
    onTap(redButton, [this] { emit redButtonDidPress(); });
    // The figures and the button share one box, so that the section below can be given them as a
    // single view, along with the strip and bar above it.
    View* trendView = box(column(
        {improveLook::figuresOver({leftTitleLabel, leftContentLabel}, {rightTitleLabel, rightContentLabel}, infoLabel),
         withSize(redButton, 160, 33), gap(20)}));
    KW_NAME_VIEWS(trendView);
    new FiguresSection(trendView, {topGrayView, sectionView});
    column(this, {topGrayView, sectionView, trendView, grayView});
}

void KWImproveImportantHeaderView::renderWithViewModel(const KWImproveImportantViewModel& viewModel)
{
    infoLabel->setText(viewModel.improveJudge);
    // Set again on every render with the same text as the label, so the two can't disagree about
    // whether the rank is hidden.
    hiddenFigures::explainOnTap(infoLabel, viewModel.improveJudge);
    leftContentLabel->setText(viewModel.disadvantageSubject);
    rightContentLabel->setText(viewModel.advantageSubject);
    // The button is enabled only when there is a latest exam.
    redButton->setEnabled(viewModel.examModel.has_value());
}
