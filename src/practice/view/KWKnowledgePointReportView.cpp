#include "practice/view/KWKnowledgePointReportView.h"

KWKnowledgePointReportView::KWKnowledgePointReportView()
    : descriptionLabel(paragraph(theme::secondary, 12, QString("描述标题").repeated(11), 5))
{
    KW_NAME_VIEWS(descriptionLabel);
    column(contentView, {legendAndPie(), separator(),
                         column({.margins = contentMargins, .spacing = 5},
                                {label(theme::title, 12, "练习结果"), descriptionLabel})});
}

void KWKnowledgePointReportView::renderWithViewModel(const KWPracticeViewModel& run)
{
    renderKnowledgePoints(run, run.levelAfterDict());
    descriptionLabel->setText(run.resultContent());
}

void KWKnowledgePointReportView::testData()
{
    pieView->setData(pies::of({"有理数有理数有理数有理数", "微积分", "导数", "复数", "未知数"}, {19, 13, 23, 23, 2}));
}
