/*
 * Reads the exams and weak points from the stored data, builds the view model and hands it to the
 * view. It also answers the view's three signals, by opening the reports, showing an explanation
 * or opening the points of the chosen subject. The view model stays a member because a row's index
 * is looked up in it after rendering.
 */
#include "improve/view/KWImproveImportantViewController.h"

#include "improve/view/KWImproveImportantView.h"
#include "practice/model/KWPracticeService.h"
#include "report/view/KWAnalyticReportListViewController.h"
#include "report/view/KWWeakKnowledgeViewController.h"
#include "score/model/KWScoreRankService.h"
#include "ui/KWAlertView.h"

KWImproveImportantViewController::KWImproveImportantViewController()
    : KWViewController("提分要点")
    , improveImportantView(new KWImproveImportantView)
{
    KW_NAME_VIEWS(improveImportantView);
    fill(contentView, improveImportantView);
    // Connected before any data is read; the view raises these signals and leaves navigation to
    // this class.
    connect(improveImportantView, &KWImproveImportantView::redButtonDidPress, this,
            &KWImproveImportantViewController::redButtonDidPress);
    connect(improveImportantView, &KWImproveImportantView::helpButtonDidPress, this,
            &KWImproveImportantViewController::helpButtonDidPress);
    connect(improveImportantView, &KWImproveImportantView::didSelectTableViewCellWithIndex, this,
            &KWImproveImportantViewController::didSelectTableViewCellWithIndex);
}

void KWImproveImportantViewController::viewDidLoad()
{
    // The model must be filled before it is rendered, since the view builds its rows from the
    // lists as they are at that moment.
    setUpModel();
    improveImportantView->renderWithViewModel(viewModel);
}

void KWImproveImportantViewController::setUpModel()
{
    const ExamList exams = KWScoreRankService::fetchTotalScoreInfos();
    // Counts back from the end of the list, which holds the latest exam. With one exam, 0 steps
    // gives index 0 and 1 step gives -1, which answers with no exam; an empty list gives none for
    // both.
    const auto examsBack = [&](qsizetype steps) {
        const qsizetype index = exams.size() - 1 - steps;
        return index < 0 ? std::nullopt : KWScoreRankService::fetchExamInfoWithExamId(exams[index].examId);
    };
    const QStringList subjects = KWPracticeService::fetchWeakSubjects();
    QList<QList<KWKnowledgePointModel>> knowledges;
    // Appended in the order of the subjects, because the view model and the table match the two
    // lists by position.
    for (const QString& subject : subjects)
        knowledges.append(KWKnowledgePointModel::ofSubject(subject));

    // This assignment replaces the whole model, so the subjects have to be set after it.
    viewModel = KWImproveImportantViewModel::viewModelWithExamModel(examsBack(0), examsBack(1));
    viewModel.setUpKnowledgeSubjects(subjects, knowledges);
}

void KWImproveImportantViewController::redButtonDidPress()
{
    push(new KWAnalyticReportListViewController);
}

void KWImproveImportantViewController::helpButtonDidPress()
{
    showAlert({.title = "薄弱知识点情况", .text = "薄弱知识点是根据最近3年对考生概率和题目分数考试进行统计的结果。"});
}

void KWImproveImportantViewController::didSelectTableViewCellWithIndex(int index)
{
    // The index is valid because the rows were made from this same model, with one row per
    // subject.
    push(new KWWeakKnowledgeViewController(viewModel.knowledges[index]));
}
