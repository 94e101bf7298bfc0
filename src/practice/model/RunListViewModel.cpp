/*
 * Gives a list row the part that depends on the run's phase alone.
 */
#include "practice/model/RunListViewModel.h"

KWTableItem RunListViewModel::itemInPhase(qint64 phase, const QStringList& statuses)
{
    // This also keeps the index into statuses from going negative.
    if (phase < PracticeRun::Begun || phase > PracticeRun::Reported)
        return {};
    const bool hasReport = phase == PracticeRun::Reported;
    // Begun is 1, so phase 2 takes statuses[1].
    return {.additionTextOne = statuses.value(phase - PracticeRun::Begun),
            .additionTextTwo = hasReport ? "查看报告" : "等待报告",
            .additionTwoEnable = hasReport,
            .isShow = !hasReport};
}
