/*
 * Pages through the questions of a paper and refreshes each one as it comes up. getData requests
 * the detail of the question at the current index, and the service stores it. Whatever the
 * outcome, the page is then drawn from getLocalData rather than from the reply.
 */
#include "question/view/KWQuestionDetailViewController.h"

#include "platform/Lifetime.h"
#include "question/model/KWQuestionAnalysisService.h"

// The list must not be empty and currentIndex must lie within it, since the subject is read from
// that entry before anything else.
KWQuestionDetailViewController::KWQuestionDetailViewController(const QList<KWQAQuestionModel>& questionArray,
                                                               int currentIndex)
    : QuestionPageViewController(questionArray[currentIndex].subject, currentIndex, int(questionArray.size()), 35)
    , questionArray(questionArray)
{
    setAnalyticsPage("page_questionAnalyticDetailPage");
}

void KWQuestionDetailViewController::getData()
{
    showLoadingView();
    // After a failure too: the question before must not stay in sight under the new position.
    const auto reloadData = whileAlive(this, [this] {
        hideLoadingView();
        // Reads the index again when the reply arrives, so the question drawn is the one at the
        // position shown then, even if the user has stepped on.
        showQuestion(getLocalData().content());
    });
    const KWQAQuestionModel& listed = questionArray[currentIndex()];
    KWQuestionAnalysisService::getQuestionDetailInfoWithPaperId(listed.paperId, listed.questionId, reloadData,
                                                                reloadData);
}

// The fallback to the listed question means there is something to draw even when no row is stored;
// its answers may then be missing.
KWQAQuestionModel KWQuestionDetailViewController::getLocalData() const
{
    const KWQAQuestionModel& listed = questionArray[currentIndex()];
    return KWQuestionAnalysisService::fetchQuestionDetailInfoFromDBWithPaperId(listed.paperId, listed.questionId)
        .value_or(listed);
}
