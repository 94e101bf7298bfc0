#pragma once

#include "app/db/KWModel.h"

/// Where the child lost points in one paper.
struct KWQASingleReportModel : KWModel<KWQASingleReportModel> {
    QString paperId;
    /// Numbers written out, without a unit.
    QString simpleLostPoint;
    QString middleLostPoint;
    QString hardLostPoint;
    /// The simple questions that the child missed and the hard ones that it solved, joined by "、".
    QString simpleLostNames;
    QString hardGetNames;
    QString lostPointAnalyticJudge;

    KW_FIELDS(paperId, simpleLostPoint, middleLostPoint, hardLostPoint, simpleLostNames, hardGetNames,
              lostPointAnalyticJudge)
};
