#pragma once

#include "score/model/KWOtherClassIndexModel.h"
#include "score/model/KWSchoolConfigModel.h"
#include "ui/KWTableView.h"

/// The rank that the child's total would have in each class of the grade, the child's own class first; "已隐藏" where
/// the school hides the class rank.
class KWClassRankTableView : public KWTableView {
    Q_OBJECT

public:
    KWClassRankTableView();

    void showRanks(QList<KWOtherClassIndexModel> ranks, const QString& currentClassName,
                   const KWSchoolConfigModel& school = {});
};
