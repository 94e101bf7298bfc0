#pragma once

#include "score/model/KWOtherClassIndexModel.h"
#include "ui/KWTableView.h"

/// The rank that the child's total would have in each class of the grade, the child's own class first.
class KWClassRankTableView : public KWTableView {
    Q_OBJECT

public:
    KWClassRankTableView();

    void showRanks(QList<KWOtherClassIndexModel> ranks, const QString& currentClassName);
};
