#pragma once

#include "score/model/KWExamModel.h"
#include "ui/KWTableView.h"

/// The exams with a button for each of their reports, under a header that counts the reports.
class KWQAReportListView : public View {
    Q_OBJECT

public:
    KWQAReportListView();

    /// The exams carry their subjects.
    void rendenrView(const QList<KWExamModel>& examArr, qint64 examCount, qint64 subjectCount);

signals:
    /// `report` is 0 for the whole exam and counts its subjects from 1.
    void didPressStackButtonWithIndex(int exam, int report);

private:
    View* makeHeader();
    TableSection sectionOf(const KWExamModel& exam, int index);

    KWTableView* tableView;
    Label* allReportLabel;
    Label* singleReportLabel;
};
