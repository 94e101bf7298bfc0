/*
 * Arranges the inherited result card as the whole page, with the stretch below keeping it at the
 * top, and heads it with the run's type and begin time.
 */
#include "practice/view/KWPracticeHistoryNavViewController.h"

#include "platform/Format.h"
#include "practice/view/KWCorrectResultView.h"
#include "ui/ScrollView.h"

KWPracticeHistoryNavViewController::KWPracticeHistoryNavViewController(const KWPracticeViewModel& run)
    : KWCorrectedRunViewController(format::fill("练习记录－%@", run.subjectName()), run, KWButton::Style::Plain)
{
    correctResultView->setHiddenTitleIcon(true);
    correctResultView->titleLabel->setText(format::fill("%@:%@", run.praticeTypeString(), run.beginTime()));
    setPage(scrolling(column({correctResultView, stretch()})));
}
