#include "practice/view/KWCorrectResultView.h"

#include "platform/Format.h"
#include "practice/view/KWProblemCollectionView.h"
#include "practice/view/ResultLook.h"
#include "ui/RichLabel.h"

#include <QRandomGenerator>

namespace {

QList<KWTableItem> gridItems(const QList<int>& indexes, const QList<ProblemResult>& results)
{
    QList<KWTableItem> items;
    for (const int index : indexes) {
        items.append({.text = QString::number(index + 1),
                      .detailText = QString::number(ResultLook::of(results[index]).cellType)});
    }
    return items;
}

} // namespace

KWCorrectResultView::KWCorrectResultView()
    : KWPracticeBasicCardView("批改结果")
    , numberLabel(new RichLabel({.color = theme::secondary, .size = 12}))
    , selectNavView(new KWProblemCollectionView("客观题:自动评改"))
    , subjectiveNavView(new KWProblemCollectionView("解答题&主观题等"))
{
    KW_NAME_VIEWS(numberLabel, selectNavView, subjectiveNavView);
    pin(this, withHeight(numberLabel, titleHeight), {.top = 0, .right = theme::margin});
    column(contentView, {selectNavView, subjectiveNavView});
    testData();
}

void KWCorrectResultView::renderWithViewModel(const KWPracticeViewModel& run)
{
    using enum ProblemResult;
    const QList<ProblemResult> results = run.problemResultArr();
    selectNavView->setDataArr(gridItems(run.selectIndexArr(), results));
    subjectiveNavView->setDataArr(gridItems(run.subjectiveIndexArr(), results));
    setupNumbersWithTotalNum(results.size(), results.count(Wrong), results.count(Right), results.count(HalfRight));
}

void KWCorrectResultView::testData()
{
    QList<ProblemResult> results(14);
    std::ranges::generate(results, [] { return ProblemResult(QRandomGenerator::global()->bounded(1, 4)); });
    selectNavView->setDataArr(gridItems({0, 1, 2, 3, 4, 5, 6, 7, 8}, results));
    subjectiveNavView->setDataArr(gridItems({9, 10, 11, 12, 13}, results));
    setupNumbersWithTotalNum(15, 2, 5, 8);
}

void KWCorrectResultView::setupNumbersWithTotalNum(qsizetype all, qsizetype wrong, qsizetype right, qsizetype halfRight)
{
    using enum ProblemResult;
    RichText summary = RichText().text(format::fill("共%d题", all));
    for (const auto& [space, result, count] :
         {std::tuple{12, Wrong, wrong}, {5, Right, right}, {5, HalfRight, halfRight}})
        summary.gap(space).picture(ResultLook::of(result).icon, 3).text(format::fill("%d题", count));
    numberLabel->setText(summary);
}
