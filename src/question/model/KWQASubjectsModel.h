#pragma once

#include "app/db/KWModel.h"

/// One subject's paper of an analysed exam.
struct KWQASubjectsModel : KWModel<KWQASubjectsModel> {
    QString examId;
    QString subjectName;
    QString paperId;
    std::optional<double> realScore;
    /// The service's visibility flag. Its values are not defined, so nothing is hidden by it.
    qint64 reportType = 0;

    KW_FIELDS(examId, subjectName, paperId, realScore, reportType)

    static KWKeyMap modelCustomPropertyMapper() { return {{"subjectName", "subject"}, {"reportType", "visible"}}; }

    static QByteArrayList indexes()
    {
        return {"create index if not exists analysedExamIdIndex on KWQASubjectsModel (examId)"};
    }
};
