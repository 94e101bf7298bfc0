/*
 * Steps through one semester's questions. The base class holds the index and the count, and each
 * step leads back to reloadData, which shows the record at the new index without asking the
 * service. The starting index must lie within the list.
 */
#include "wrongbook/view/KWWrongQuestionDetailViewController.h"

#include "platform/Analytics.h"

KWWrongQuestionDetailViewController::KWWrongQuestionDetailViewController(const QString& controllerTitle,
                                                                         const SemesterQuestions& questionArray,
                                                                         int currentIndex)
    : QuestionPageViewController(controllerTitle, currentIndex, int(questionArray.size()))
    , questionArray(questionArray)
{
    setAnalyticsPage("page_wrongQuestionDetailPage");
    reloadData();
}

void KWWrongQuestionDetailViewController::didStep()
{
    analytics::event("switch_study_direction_errors_collection_single_detail");
    reloadData();
}

void KWWrongQuestionDetailViewController::reloadData()
{
    showQuestion(questionArray[currentIndex()].content());
}
