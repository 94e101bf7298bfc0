#include "launch/RecordClasses.h"

#include "app/KWNotice.h"
#include "app/db/FMDatabaseManager.h"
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

void registerRecordClasses()
{
    FMDatabaseManager::registerClasses<KWNotice, KWQQGroup>();
    FMDatabaseManager::registerClasses<KWQAExamInfoModel, KWQASubjectsModel, KWQAQuestionModel>();
    FMDatabaseManager::registerClasses<KWWQSubjectsModel, KWWQExamInfoModel, KWWQQuestionModel>();
    FMDatabaseManager::registerClasses<KWExamModel, KWSubjectScoreModel, KWOtherClassIndexModel, KWSchoolConfigModel>();
    FMDatabaseManager::registerClasses<KWKnowledgePointModel, KWQAAllReportModel, KWQASingleReportDetailModel,
                                       KWQASingleReportStatusModel, KWQASingleReportModel>();
    FMDatabaseManager::registerClasses<KWPracticeModel, KWTutorModel>();
}
