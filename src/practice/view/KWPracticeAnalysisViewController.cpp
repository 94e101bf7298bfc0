#include "practice/view/KWPracticeAnalysisViewController.h"

#include "practice/view/KWPracticeAnalysisCardView.h"
#include "practice/view/KWPracticeAnswerSelectionView.h"
#include "practice/view/KWPracticeBottomNavView.h"
#include "practice/view/KWPracticeTopTitleView.h"
#include "practice/view/KWPracticeViewUtil.h"
#include "practice/view/KWProblemSubjectiveItemView.h"
#include "practice/view/ResultLook.h"
#include "ui/ScrollView.h"

#include <numeric>

using KWPracticeViewUtil::layoutContent;

namespace {

/// The option that the text's first character names; -1 unless that is a capital letter.
int optionIndexOf(const QString& text)
{
    return !text.isEmpty() && text[0] >= u'A' && text[0] <= u'Z' ? text[0].unicode() - u'A' : -1;
}

RichText paragraphsOf(const QList<ProblemItems>& blocks)
{
    RichText text;
    for (const ProblemItems& block : blocks)
        text.append(layoutContent(block)).text("\n");
    return text;
}

} // namespace

KWPracticeAnalysisViewController::KWPracticeAnalysisViewController(const KWPracticeViewModel& run)
    : viewModel(run)
    , contentScrollView(new ScrollView)
    , topTitleView(new KWPracticeTopTitleView)
    , bottomNavView(new KWPracticeBottomNavView)
    , problemItemView(new RichLabel(KWPracticeViewUtil::problemStyle))
    , choiceArea(new View)
    , selectionView(new KWPracticeAnswerSelectionView)
    , myAnswerCardView(new RichLabel({.maxRows = 1}))
    , subjectiveArea(new View)
    , subjectiveItemView(new KWProblemSubjectiveItemView)
    , subjectSelfEvalueAnswerLabel(new RichLabel({.color = theme::secondary, .size = 11}))
    , examPointCardView(new KWPracticeAnalysisCardView("考点"))
    , analyseCardView(new KWPracticeAnalysisCardView("解析"))
    , detailAnswerCardView(new KWPracticeAnalysisCardView("解答"))
    , commentCardView(new KWPracticeAnalysisCardView("点评"))
    , referenceCardView(new KWPracticeAnalysisCardView("试题来源"))
{
    KW_NAME_VIEWS(contentScrollView, topTitleView, bottomNavView, problemItemView, selectionView, myAnswerCardView,
                  subjectiveItemView, subjectSelfEvalueAnswerLabel, examPointCardView, analyseCardView,
                  detailAnswerCardView, commentCardView, referenceCardView);
    setupUI();
    onTap(bottomNavView->leftButton, [this] { leftButtonAction(); });
    onTap(bottomNavView->rightButton, [this] { rightButtonAction(); });
}

void KWPracticeAnalysisViewController::setupUI()
{
    const QMargins sides{theme::margin, 0, theme::margin, 0};
    setBackgroundColor(theme::panel);
    problemItemView->setText(RichText().text("题干"));

    selectionView->setTopLineWithColor(theme::separator);
    selectionView->setAttribute(Qt::WA_TransparentForMouseEvents);
    myAnswerCardView->setTopLineWithColor(theme::separator);
    column(choiceArea, {.margins = sides, .spacing = 15},
           {selectionView, withHeight(myAnswerCardView, theme::lineHeight(theme::font(14)) + 24)});

    subjectiveItemView->setShowAsReprot(true);
    pin(subjectiveItemView, withHeight(subjectSelfEvalueAnswerLabel, KWProblemSubjectiveItemView::titleHeight),
        {.top = 0, .right = theme::margin});
    fill(subjectiveArea, padded(subjectiveItemView, {0, 0, 0, 12}));

    column(contentScrollView->contentView, {.margins = {0, 0, 0, 20}},
           {withHeight(topTitleView, 40), padded(problemItemView, {theme::margin, 12, theme::margin, 16}), choiceArea,
            subjectiveArea, examPointCardView, analyseCardView, detailAnswerCardView, commentCardView,
            referenceCardView});
    column(contentView, {flex(contentScrollView), withHeight(bottomNavView, 45)});
}

void KWPracticeAnalysisViewController::viewDidLoad()
{
    setTitle(showOnlyWrongItem ? "错题解析" : "全部解析");
    if (showOnlyWrongItem) {
        entries = viewModel.wrongItemIndexArr();
    } else {
        entries.resize(viewModel.problemArr().size());
        std::iota(entries.begin(), entries.end(), 0);
    }
    contentScrollView->contentView->setHidden(entries.isEmpty());
    renderBottomNavView();
    setItemIndex(entries.contains(selectItemIdex) ? selectItemIdex : entries.value(0, -1));
}

void KWPracticeAnalysisViewController::setItemIndex(int index)
{
    if (!entries.contains(index))
        return;
    itemIndex = index;
    contentScrollView->setContentOffset(0);
    renderBottomNavView();

    const KWPracticeProblemViewModel& problem = viewModel.problemArr()[index];
    const AnswerItems answers = viewModel.answerArr().at(index).answers;
    const ProblemResult result = viewModel.problemResultArr().at(index);
    renderProblemItemView(problem);
    choiceArea->setVisible(problem.isChoice());
    subjectiveArea->setVisible(problem.type == ProblemType::Subjective);
    renderAnswers(problem, answers, result);
}

void KWPracticeAnalysisViewController::setWrongItemIndex(int index)
{
    setItemIndex(viewModel.wrongItemIndexArr().value(index, -1));
}

void KWPracticeAnalysisViewController::setSubjectiveIndex(int index)
{
    setItemIndex(viewModel.subjectiveIndexArr().value(index, -1));
}

void KWPracticeAnalysisViewController::leftButtonAction()
{
    stepTo(position() - 1);
}

void KWPracticeAnalysisViewController::rightButtonAction()
{
    stepTo(position() + 1);
}

void KWPracticeAnalysisViewController::stepTo(int place)
{
    if (showOnlyWrongItem)
        setWrongItemIndex(place);
    else
        setItemIndex(place);
}

void KWPracticeAnalysisViewController::renderBottomNavView()
{
    const int number = position() + 1;
    bottomNavView->setNumbers(number, int(entries.size()));
    bottomNavView->leftButton->setEnabled(number > 1);
    bottomNavView->rightButton->setEnabled(number < entries.size());
}

void KWPracticeAnalysisViewController::renderProblemItemView(const KWPracticeProblemViewModel& problem)
{
    RichText examPoints;
    for (const KWProblemObjKnowledge& knowledge : problem.knowledges)
        examPoints.text(knowledge.name + "  ");
    QStringList papers;
    for (const KWProblemObjReference& reference : problem.references)
        papers.append(reference.name);

    topTitleView->renderSubviewWithName(problem.knowledgeName, problem.difficultDegree);
    problemItemView->setText(layoutContent(problem.stem));
    examPointCardView->setDetailAttrString(examPoints);
    analyseCardView->setDetailAttrString(paragraphsOf(problem.explanations));
    detailAnswerCardView->setDetailAttrString(paragraphsOf(problem.solutions));
    commentCardView->setDetailAttrString(layoutContent(problem.comment));
    referenceCardView->setDetailAttrString(RichText().text(papers.join('\n')));
}

void KWPracticeAnalysisViewController::renderAnswers(const KWPracticeProblemViewModel& problem,
                                                     const AnswerItems& answers, ProblemResult result)
{
    if (problem.isChoice()) {
        const QStringList choices = valuesOfType(answers, "choice");
        selectionView->renderViewWithOptions(problem.options, problem.type == ProblemType::MultipleChoice);
        // The right marks come last, so a choice that was right ends up with one.
        for (const QString& choice : choices)
            selectionView->setWrongSelectionWithIndex(optionIndexOf(choice));
        for (const QString& letter : problem.rightLetters())
            selectionView->setRightSelectionWithIndex(optionIndexOf(letter));
        renderMyAnswerCardView(problem.rightLetters(), choices, result == ProblemResult::Right);
    } else if (problem.type == ProblemType::Subjective) {
        const QStringList texts = valuesOfType(answers, "text");
        subjectiveItemView->renderWithAnswerText(texts.value(texts.size() - 1), valuesOfType(answers, "image"));
        renderSubjectSelfEvalueLabelWithResult(result);
    }
}

void KWPracticeAnalysisViewController::renderMyAnswerCardView(const QStringList& rightLetters,
                                                              const QStringList& choices, bool isRight)
{
    const QColor verdictColor = isRight ? theme::green : theme::accent;
    myAnswerCardView->setText(RichText()
                                  .text("正确答案是")
                                  .text(rightLetters.join("、"), theme::green)
                                  .text("，你选择了")
                                  .text(choices.join("、"), verdictColor)
                                  .text("，回答")
                                  .text(isRight ? "正确" : "错误", verdictColor));
}

void KWPracticeAnalysisViewController::renderSubjectSelfEvalueLabelWithResult(ProblemResult result)
{
    const ResultLook look = ResultLook::of(result);
    subjectSelfEvalueAnswerLabel->setText(RichText().text("自评结果：").text(look.word).gap(5).picture(look.icon));
}
