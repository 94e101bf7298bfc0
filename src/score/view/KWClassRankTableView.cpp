/*
 * Lists the classes of a grade with a rank for each, under a heading row. The child's class is
 * found by name and moved to the top, then each class becomes a pair of texts, and each pair a row
 * whose rank explains itself on a tap when hidden.
 */
#include "score/view/KWClassRankTableView.h"

#include "platform/Format.h"
#include "score/model/ScoreSheet.h"
#include "score/view/HiddenFigures.h"
#include "score/view/ScoreLook.h"

KWClassRankTableView::KWClassRankTableView()
    : KWTableView(Style::Grouped)
{
    setRowHeight(scoreLook::rowHeight);
    setSectionHeaderHeight(scoreLook::cardGap);
    setSectionFooterHeight(scoreLook::cardGap);
}

void KWClassRankTableView::showRanks(QList<KWOtherClassIndexModel> ranks, const QString& currentClassName,
                                     const KWSchoolConfigModel& school)
{
    const qsizetype own = scoreSheet::ownClassIndex(ranks, currentClassName);
    if (own >= 0)
        ranks.move(own, 0);

    using ClassLine = std::pair<QString, QString>;
    QList<ClassLine> lines;
    for (const KWOtherClassIndexModel& item : std::as_const(ranks)) {
        // After the move only the sign of `own` still matters: the child's class is the first
        // line, the one added while `lines` is empty.
        const char* suffix = own >= 0 && lines.isEmpty() ? "（孩子班级）" : "";
        lines.append({format::fill("%@班%@", item.className, suffix), school.classRankText(format::number(item.rank))});
    }
    // The heading goes in last, as the suffix test above needs an empty list for the first class.
    // Without classes there is no heading either.
    if (!lines.isEmpty())
        lines.prepend({"班级", "排名"});
    setSections({rowsOf(lines, [](const ClassLine& line) {
        Label* rank = label(theme::secondary, 16, line.second);
        hiddenFigures::explainOnTap(rank, line.second == KWSchoolConfigModel::hiddenText);
        return scoreLook::figureCell(RichText().text(line.first), rank);
    })});
}
