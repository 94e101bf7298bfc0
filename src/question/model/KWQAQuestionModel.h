#pragma once

#include "app/db/KWModel.h"
#include "question/model/QuestionFacts.h"

/// One question of one subject's paper. Its answers and statistics may be absent until its detail has been fetched.
struct KWQAQuestionModel : KWModel<KWQAQuestionModel>, QuestionFacts {
    QString examId;
    QString subject;
    QString paperId;
    QString questionId;
    QString name;
    bool isWrong = false;
    QString knowledge;
    /// The height of its row in the list; 0 until the picture has been measured.
    double cellHeight = 0;

    KW_FIELDS(examId, subject, paperId, questionId, name, score, realScore, isWrong, picture, answer, xbAnswer,
              myAnswer, type, knowledge, classNum, classScore, classManfen, gradeNum, gradeScore, gradeManfen,
              cellHeight)

    QuestionContent content() const { return {*this, name, isWrong}; }
};
