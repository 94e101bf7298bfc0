/*
 * The shared history of three exams lives here, with a fixture that serves it to a signed-in
 * application, so that tests can start from exams already in the database.
 */
#pragma once

#include "score/model/KWScoreRankService.h"
#include "support/gui/AppTest.h"

inline constexpr auto fullScore = "/mapi/v1/score/full-score";

/// Three exams, newest first. The oldest has no subjects.
inline QJsonArray threeExams()
{
    // The gaps are deliberate test data: B has no 数学 and C has no grade rank, so comparing
    // neighbours also meets a missing side. The dates come in three lengths, down to the month
    // alone.
    return json(R"([
        {"examId": "A", "name": "秋季期中", "type": 1, "time": "2026-11-10T09:00:00", "currentClassName": "高一(12)班",
         "realScore": 532.5, "classAvg": 478.25, "gradeAvg": 480, "classRank": 12, "classStudentNum": 40,
         "gradeRank": 51, "gradeStudentNum": 101, "detailList": [
            {"subject": "语文", "paperId": "A1", "realScore": 88, "classRank": 3, "classNum": 40, "gradeRank": 3, "gradeNum": 101},
            {"subject": "数学", "paperId": "A2", "realScore": 100, "classRank": 30, "classNum": 40, "gradeRank": 81, "gradeNum": 101}]},
        {"examId": "B", "type": 3, "time": "2026-10-09", "realScore": 500, "classRank": 22, "classStudentNum": 40,
         "gradeRank": 48, "gradeStudentNum": 101, "detailList": [{"subject": "语文", "realScore": 90.5, "classRank": 18}]},
        {"examId": "C", "type": 9, "time": "2026-09", "realScore": 300, "classRank": 25}
    ])")
        .array();
}

/// The application, signed in, with `threeExams` as the child's history.
class ThreeExamsTest : public AppTest {
protected:
    ThreeExamsTest()
    {
        // The reply has to be in place before the launch, because signing in downloads the
        // history.
        service.always(fullScore).answerData(threeExams());
        launchSignedIn();
    }

    // The exam must be stored, since value() throws on an empty optional.
    static KWExamModel stored(const QString& examId)
    {
        return KWScoreRankService::fetchExamAnalyticInfoWithExamId(examId).value();
    }
};
