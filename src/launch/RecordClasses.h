/*
 * Keeps the record classes in one type list, which registerRecordClasses passes on to the database
 * in a single call. A new record class that needs a table in each child's file is added to
 * RecordClasses, and its header to the includes above it.
 */
#pragma once

#include "app/KWNotice.h"
#include "me/model/KWQQGroup.h"
#include "practice/model/KWPracticeModel.h"
#include "practice/model/KWTutorModel.h"
#include "question/model/KWQAExamInfoModel.h"
#include "question/model/KWQAQuestionModel.h"
#include "report/model/KWKnowledgePointModel.h"
#include "report/model/KWQAAllReportModel.h"
#include "report/model/KWQASingleReportDetailModel.h"
#include "report/model/KWQASingleReportModel.h"
#include "report/model/KWQASingleReportStatusModel.h"
#include "score/model/KWExamModel.h"
#include "score/model/KWOtherClassIndexModel.h"
#include "score/model/KWSchoolConfigModel.h"
#include "wrongbook/model/KWWQExamInfoModel.h"
#include "wrongbook/model/KWWQQuestionModel.h"
#include "wrongbook/model/KWWQSubjectsModel.h"

// Carries classes purely as template arguments and holds no data. Passing an empty RecordList<A,
// B> object to a template lets the compiler deduce A and B from its type.
template<class... Records>
struct RecordList {
};

/// The record classes that have a table in each child's file.
using RecordClasses =
    RecordList<KWNotice, KWQQGroup, KWQAExamInfoModel, KWQASubjectsModel, KWQAQuestionModel, KWWQSubjectsModel,
               KWWQExamInfoModel, KWWQQuestionModel, KWExamModel, KWSubjectScoreModel, KWOtherClassIndexModel,
               KWSchoolConfigModel, KWKnowledgePointModel, KWQAAllReportModel, KWQASingleReportDetailModel,
               KWQASingleReportStatusModel, KWQASingleReportModel, KWPracticeModel, KWTutorModel>;

/// Tells the database which record classes have a table in each child's file.
void registerRecordClasses();
