/*
 * Lists one row for each subject of an exam, with the score, two averages and two ranks, above a
 * judgement text. Each render builds new cells from the view model and hands them to the stack as
 * its content. One set of school flags applies to all rows, and a figure whose flag is off gives
 * way to a text that says it is hidden.
 */
#include "report/view/KWQAReportSubjectInfoView.h"

#include "View/Base/KWStackView.h"
#include "report/model/KWQAAllReportViewModel.h"
#include "score/view/HiddenFigures.h"
#include "ui/Hairline.h"

namespace {

class KWQAReportSubjectInfoCell : public View {
public:
    KWQAReportSubjectInfoCell(const KWQAAllReportViewModel::SubjectInfo& info, const KWQAAllReportModel& school)
    {
        const auto figure = [](const QString& text) { return label(theme::secondary, 12, text); };
        Label* subjectLabel = label(theme::heading, 12, info.subject);
        Label* scoreLabel = label(theme::accent, 17, info.score);
        // The choice is made here, so info may still carry a figure that the school hides. The
        // label stays in place either way, which keeps the columns aligned.
        Label* classAvgLabel = figure(school.isShowClassAvg ? info.classAvg : "班级平均分 已隐藏");
        Label* classRankLabel = figure(school.isShowClassRank ? info.classRank : "班级排名 已隐藏");
        Label* gradeAvgLabel = figure(school.isShowGradeAvg ? info.gradeAvg : "年级平均分 已隐藏");
        Label* gradeRankLabel = figure(school.isShowGradeRank ? info.gradeRank : "年级排名 已隐藏");
        KW_NAME_VIEWS(subjectLabel, scoreLabel, classAvgLabel, classRankLabel, gradeAvgLabel, gradeRankLabel);
        using hiddenFigures::Kind;
        // The second argument is true where the figure is hidden, so the flag is negated. Averages
        // pass their own Kind, while ranks use the default.
        hiddenFigures::explainOnTap(classAvgLabel, !school.isShowClassAvg, Kind::Average);
        hiddenFigures::explainOnTap(classRankLabel, !school.isShowClassRank);
        hiddenFigures::explainOnTap(gradeAvgLabel, !school.isShowGradeAvg, Kind::Average);
        hiddenFigures::explainOnTap(gradeRankLabel, !school.isShowGradeRank);

        // The first two columns have fixed widths, so that the dividers line up from row to row
        // whatever the length of the figures. The last column takes the remaining width.
        row(this, {.margins = {theme::margin, 17, 0, 11}, .align = Align::Start},
            {withWidth(column({.spacing = 10}, {subjectLabel, scoreLabel}), 69), divider(), gap(10),
             withWidth(column({.spacing = 14}, {classAvgLabel, classRankLabel}), 121), divider(), gap(20),
             flex(column({.spacing = 14}, {gradeAvgLabel, gradeRankLabel}))});
        setFixedHeight(72);
        setBottomLineWithColor(theme::separator, 0.5, theme::margin, theme::margin);
    }

private:
    static LayoutItem divider() { return withHeight(verticalHairline(theme::border), 41); }
};

} // namespace

KWQAReportSubjectInfoView::KWQAReportSubjectInfoView()
    : tableView(new KWStackView(Qt::Vertical))
    , conclusionLabel(judgeText())
{
    KW_NAME_VIEWS(tableView, conclusionLabel);
    column(this, {.margins = verticalMargins}, {tableView, gap(24), inset(conclusionLabel)});
}

void KWQAReportSubjectInfoView::renderViewWithViewModel(const KWQAAllReportViewModel& viewModel)
{
    QWidgetList rows;
    for (const auto& info : viewModel.subjectsInfo)
        rows << new KWQAReportSubjectInfoCell(info, viewModel.model);
    tableView->setContainViews(rows);
    conclusionLabel->setText(viewModel.subjectScoreInfoJudge);
}
