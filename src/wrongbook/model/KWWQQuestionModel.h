#pragma once

#include "app/db/KWModel.h"
#include "question/model/QuestionFacts.h"

/// A question that the child got wrong in an exam.
struct KWWQQuestionModel : KWModel<KWWQQuestionModel>, QuestionFacts {
    QString subject;
    QString semesterName;
    QString questionId;
    QString examName;
    QString examTime;
    /// `examTime` in seconds since 1970; 0 when that cannot be read.
    qint64 timestamp = 0;
    QString name;
    /// The title in lists, in the detail and in exported files.
    QString shortName;
    bool master = false;
    /// The height at which lists draw the picture; 0 until it has been measured.
    double cellImageHeight = 0;

    KW_FIELDS(subject, semesterName, questionId, examName, examTime, timestamp, name, shortName, picture, master,
              xbAnswer, answer, myAnswer, type, cellImageHeight, score, realScore, classNum, classScore, classManfen,
              gradeNum, gradeScore, gradeManfen)
    /// The top students' answers come as a list of addresses or as one text.
    static QByteArrayList readByHand() { return {"xbAnswer"}; }

    void modelCustomTransformFromDictionary(const Json& json)
    {
        if (const QStringList addresses = json["xbAnswer"].texts(); !addresses.isEmpty())
            xbAnswer = addresses.join(',');
    }

    QuestionContent content() const { return {*this, shortName, true}; }
};

/// The wrong questions of one subject and semester; never empty.
using SemesterQuestions = QList<KWWQQuestionModel>;
