/*
 * Sets the child's score and medals above a table of comparison figures, with a judgement at the
 * foot. The constructor lays everything out once, and rendering then changes only texts, images
 * and visibility. One constant table drives the figures: makeRows creates a label for each entry,
 * and rendering walks the labels with the same index. Presses on the medals leave the view as
 * signals.
 */
#include "report/view/KWQAReportContrastView.h"

#include "report/model/KWQASingleReportViewModel.h"
#include "score/view/HiddenFigures.h"
#include "score/view/ScoreLook.h"
#include "ui/Gestures.h"
#include "ui/Hairline.h"

namespace {

using ViewModel = KWQASingleReportViewModel;

using hiddenFigures::Kind;

// One row of the table. The member pointer names the view model text to read, so a further figure
// needs just another entry. An entry that gives no kind counts as a rank.
struct Figure {
    const char* title;
    QString ViewModel::*value;
    QColor color = theme::body;
    /// What a hidden value is.
    Kind kind = Kind::Rank;
};

const Figure tableFigures[] = {
    {"班级平均分", &ViewModel::classAvg, theme::body, Kind::Average},
    {"班级最高分", &ViewModel::classMaxScore},
    {"击败本班同学", &ViewModel::defeatClassRankPersent, theme::accent},
    {"年级平均分", &ViewModel::gradeAvg, theme::body, Kind::Average},
    {"年级最高分", &ViewModel::gradeMaxScore},
    {"击败本年级同学", &ViewModel::defeatGradeRankPersent, theme::accent},
};

} // namespace

KWQAReportContrastView::KWQAReportContrastView()
    : scoreLabel(label(theme::accent, 40))
    , leftMedalImageView(makeMedalView(&KWQAReportContrastView::titleMedalImageViewDidPress))
    , rightMedalImageView(makeMedalView(&KWQAReportContrastView::badgeMedalImageViewDidPress))
    , medalsHiddenLabel(label(theme::accent, 15, KWSchoolConfigModel::hiddenText))
    , conclusionLabel(judgeText())
{
    KW_NAME_VIEWS(scoreLabel, leftMedalImageView, rightMedalImageView, medalsHiddenLabel, conclusionLabel);
    medalsHiddenLabel->hide();
    // The text of this label stays the same, so its explanation is attached once, unlike those of
    // the figures.
    hiddenFigures::explainOnTap(medalsHiddenLabel, true);
    // makeRows may run only once, as it appends to detailLabels. The hairline after it closes the
    // table, since each row draws just the line above itself.
    column(this, {.margins = verticalMargins},
           {inset(column({withHeight(header(), 80), gap(20), makeRows(), hairline(), gap(24), conclusionLabel}))});
}

void KWQAReportContrastView::renderViewWithViewModel(const KWQASingleReportViewModel& viewModel)
{
    scoreLabel->setText(viewModel.realScore);
    leftMedalImageView->setImage(scoreLook::scoreMedal(viewModel.scoreMedal, scoreLook::MedalSize::Big));
    leftMedalImageView->setVisible(viewModel.scoreMedal != 0);
    rightMedalImageView->setImage(scoreLook::progressMedal(viewModel.progressMedal, scoreLook::MedalSize::Big));
    rightMedalImageView->setVisible(viewModel.progressMedal != 0);
    // The notice needs both medals to be missing: with a scoreMedal of 0 and a progressMedal of 2
    // the right medal is shown and the notice stays away.
    medalsHiddenLabel->setVisible(viewModel.isAnyMedalHidden && viewModel.scoreMedal == 0 &&
                                  viewModel.progressMedal == 0);
    // The explanation is refreshed together with the text, since it depends on that text and on
    // the entry's kind.
    for (qsizetype index = 0; index < detailLabels.size(); ++index) {
        const QString& text = viewModel.*tableFigures[index].value;
        detailLabels[index]->setText(text);
        hiddenFigures::explainOnTap(detailLabels[index], text, tableFigures[index].kind);
    }
    conclusionLabel->setText(viewModel.scoreAnalysisContrastJudge);
}

LayoutItem KWQAReportContrastView::header()
{
    const auto half = [](const QString& title, int distance, LayoutItem content) {
        return flex(
            column({.align = Align::Center}, {label(theme::title, 15, title), gap(distance), std::move(content)}));
    };
    return row(
        {.align = Align::Fill},
        {half("我的成绩", 8, scoreLabel), verticalHairline(theme::border),
         half("所获称号", 12, row({.spacing = 17}, {leftMedalImageView, rightMedalImageView, medalsHiddenLabel}))});
}

// Makes an empty medal and binds it to the signal it is given. The handler looks at the image at
// the moment of the press, so it stays silent while there is no medal and needs no new connection
// after a render.
ImageView* KWQAReportContrastView::makeMedalView(void (KWQAReportContrastView::*didPress)())
{
    ImageView* medal = imageView();
    medal->setFixedSize(36, 36);
    onPress(medal, [this, medal, didPress] {
        if (!medal->image().isNull())
            emit(this->*didPress)();
    });
    return medal;
}

LayoutItem KWQAReportContrastView::makeRows()
{
    LayoutItems rows;
    for (const Figure& figure : tableFigures) {
        // The dashes stand until the first render. The order matters, because label n has to
        // belong to entry n of tableFigures.
        detailLabels << label(figure.color, 14, "- -");
        View* cell = box(row({label(theme::body, 14, figure.title), stretch(), detailLabels.last()}));
        cell->setTopLineWithColor(theme::separator);
        rows.push_back(withHeight(cell, 44));
    }
    return column(std::move(rows));
}
