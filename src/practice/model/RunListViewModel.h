#pragma once

#include "app/KWTableItem.h"
#include "practice/model/PracticeRun.h"

#include <QStringList>

/// What the lists of both kinds of run draw: the rows by day, and whether to offer the sample report.
struct RunListViewModel {
    QList<QList<KWTableItem>> tableviewItemArr;
    /// The day of each group of rows.
    QStringList dateArr;
    /// Until some run has a report of its own.
    bool isShowBanner = true;

protected:
    /// Fills the fields, and answers the runs in the shape of the rows. Nothing is sorted: a day that comes back after
    /// another one heads a second group.
    template<class Run, class MakeItem>
    QList<QList<Run>> groupByDay(const QList<Run>& runs, MakeItem makeItem)
    {
        QList<QList<Run>> groups;
        for (const Run& run : runs) {
            const QString day = PracticeRun::dayOf(run.time);
            if (dateArr.isEmpty() || dateArr.last() != day) {
                dateArr.append(day);
                groups.emplaceBack();
                tableviewItemArr.emplaceBack();
            }
            groups.last().append(run);
            tableviewItemArr.last().append(makeItem(run));
            if (run.phase == PracticeRun::Reported)
                isShowBanner = false;
        }
        return groups;
    }

    /// A row with only its status and its buttons set. `statuses` names the three phases; any other has neither.
    static KWTableItem itemInPhase(qint64 phase, const QStringList& statuses);
};
