#pragma once

#include "practice/model/KWPracticeViewModel.h"
#include "ui/KWViewController.h"

class KWPracticeAnalysisCardView;
class KWPracticeAnswerSelectionView;
class KWPracticeBottomNavView;
class KWPracticeTopTitleView;
class KWProblemSubjectiveItemView;
class RichLabel;
class ScrollView;

/// Steps through the problems of a finished run, each with the child's answer, the right one and the teaching texts.
class KWPracticeAnalysisViewController : public KWViewController {
    Q_OBJECT
public:
    explicit KWPracticeAnalysisViewController(const KWPracticeViewModel& run);

    // Before the screen is shown
    /// Leaves out the problems that are fully right.
    void setShowOnlyWrongItem(bool onlyWrong) { showOnlyWrongItem = onlyWrong; }
    /// The problem to begin with, by its place in the run. If it is not among those shown, the first one is.
    void setSelectItemIdex(int index) { selectItemIdex = index; }

    // Once it is shown. Each turns to a problem by its place in a list; a place that there is not is ignored.
    void setItemIndex(int index);
    void setWrongItemIndex(int index);
    void setSubjectiveIndex(int index);

protected:
    void viewDidLoad() override;

private:
    void setupUI();
    /// The shown problem's place among `entries`; -1 when there is none.
    int position() const { return int(entries.indexOf(itemIndex)); }
    void leftButtonAction();
    void rightButtonAction();
    /// Turns to that place among `entries`.
    void stepTo(int place);
    void renderBottomNavView();
    void renderProblemItemView(const KWPracticeProblemViewModel& problem);
    /// The marks on the options and the line under them, or the written answer with its verdict.
    void renderAnswers(const KWPracticeProblemViewModel& problem, const AnswerItems& answers, ProblemResult result);
    void renderMyAnswerCardView(const QStringList& rightLetters, const QStringList& choices, bool isRight);
    void renderSubjectSelfEvalueLabelWithResult(ProblemResult result);

    const KWPracticeViewModel viewModel;
    bool showOnlyWrongItem = false;
    int selectItemIdex = 0;
    /// The places in the run of the problems that are stepped through.
    QList<int> entries;
    int itemIndex = -1;

    ScrollView* const contentScrollView;
    KWPracticeTopTitleView* const topTitleView;
    KWPracticeBottomNavView* const bottomNavView;
    RichLabel* const problemItemView;
    View* const choiceArea;
    KWPracticeAnswerSelectionView* const selectionView;
    RichLabel* const myAnswerCardView;
    View* const subjectiveArea;
    KWProblemSubjectiveItemView* const subjectiveItemView;
    RichLabel* const subjectSelfEvalueAnswerLabel;
    KWPracticeAnalysisCardView* const examPointCardView;
    KWPracticeAnalysisCardView* const analyseCardView;
    KWPracticeAnalysisCardView* const detailAnswerCardView;
    KWPracticeAnalysisCardView* const commentCardView;
    KWPracticeAnalysisCardView* const referenceCardView;
};
