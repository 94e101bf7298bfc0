/*
 * Compares the latest exam with simulated figures in two sections of the same three rows. A
 * constant table describes each row: its titles, where its value lies in the exam and in the
 * simulation, how to count a gain, and which school setting may hide it. The sections are set
 * once, and their closures read the members whenever the table asks for a cell. That is why
 * setModel and setSimulation only store their figures and reload.
 */
#include "score/view/KWSimulationTableView.h"

#include "platform/Format.h"
#include "score/model/ScoreFigures.h"
#include "score/view/HiddenFigures.h"
#include "score/view/ScoreLook.h"

namespace {

using figures::Number;
using namespace scoreLook;

// One row's description. The pointers to members let realCell and simulatedCell treat the score
// and the ranks alike, without a case for each.
struct Figure {
    const char* realTitle;
    const char* simulatedTitle;
    Number KWExamModel::*real;
    Number KWScoreSimulation::*simulated;
    double (*gain)(Number real, Number simulated);
    /// The school's flag for the figure; none for the score.
    bool KWSchoolConfigModel::*shown;
};

// A higher score is better: from 90 to 95 is a gain of 5.
double pointsGained(Number real, Number simulated)
{
    return figures::floatValue(simulated) - figures::floatValue(real);
}

// Subtracts the other way round, since a smaller rank is better: from place 12 to place 8 is a
// gain of 4, and from 12 to 15 is -3.
double placesGained(Number real, Number simulated)
{
    return double(figures::integerValue(real)) - figures::integerValue(simulated);
}

/// The rows under each section's heading.
constexpr Figure rows[]{
    {"孩子分数", "模拟分数", &KWExamModel::realScore, &KWScoreSimulation::realScore, pointsGained, nullptr},
    {"班级排名", "班级排名", &KWExamModel::classRank, &KWScoreSimulation::classRank, placesGained,
     &KWSchoolConfigModel::isShowClassRank},
    {"年级排名", "年级排名", &KWExamModel::gradeRank, &KWScoreSimulation::gradeRank, placesGained,
     &KWSchoolConfigModel::isShowGradeRank},
};

// Adds a heading above the figures, so each section has 1 + 3 = 4 rows, and the table's row 1 is
// figure 0. The closure copies the title and the row maker, which it needs after this call.
TableSection headedSection(const QString& title, std::function<KWTableViewCell*(int)> figureRow)
{
    return {.rowCount = 1 + int(std::size(rows)),
            .cell = [=](int row) { return row == 0 ? figureCell(markedTitle(title)) : figureRow(row - 1); },
            .headerHeight = 0,
            .footerHeight = cardGap};
}

RichLabel* valueLabel(const RichText& text)
{
    RichLabel* value = rowLabel(text, Qt::AlignRight);
    // One width for all values keeps them in a column.
    value->setFixedWidth(100);
    return value;
}

} // namespace

KWSimulationTableView::KWSimulationTableView()
    : KWTableView(Style::Grouped)
{
    setRowHeight(scoreLook::rowHeight);
    setSections({headedSection("最近一次考试成绩", [this](int row) { return realCell(row); }),
                 headedSection("模拟成绩", [this](int row) { return simulatedCell(row); })});
}

// Reads the school's settings again with each exam, so that the ranks are hidden by the current
// ones. An earlier simulation stays and is now compared with the new exam.
void KWSimulationTableView::setModel(const KWExamModel& exam)
{
    model = exam;
    school = KWSchoolConfigModel::current();
    reloadData();
}

void KWSimulationTableView::setSimulation(const KWScoreSimulation& figures)
{
    simulation = figures;
    reloadData();
}

// A row without a flag, which is the score's, is never hidden; the ranks follow the school's
// settings.
bool KWSimulationTableView::isHidden(int row) const
{
    return rows[row].shown && !(school.*rows[row].shown);
}

KWTableViewCell* KWSimulationTableView::realCell(int row) const
{
    const Figure& figure = rows[row];
    const QString value = isHidden(row) ? KWSchoolConfigModel::hiddenText : format::number(model.*figure.real);
    RichLabel* shown = valueLabel(RichText().text(value));
    hiddenFigures::explainOnTap(shown, isHidden(row));
    return figureCell(RichText().text(figure.realTitle), shown);
}

KWTableViewCell* KWSimulationTableView::simulatedCell(int row)
{
    const Figure& figure = rows[row];
    RichText title = RichText().text(figure.simulatedTitle);
    // Only the score row asks for input, and a tap on it is passed on as a signal. The rank rows
    // go on to the checks below.
    if (!simulation && row == 0) {
        RichLabel* simulationLabel = valueLabel(RichText().text("请输入分数", theme::placeholder));
        KW_NAME_VIEWS(simulationLabel);
        onPress(simulationLabel, [this] { emit simulationLabelDidPress(); });
        return figureCell(title, simulationLabel);
    }
    // Comes before any simulated figure is read, so a hidden rank shows neither its value nor its
    // gain.
    if (isHidden(row)) {
        RichLabel* hiddenLabel = valueLabel(RichText().text(KWSchoolConfigModel::hiddenText));
        hiddenFigures::explainOnTap(hiddenLabel, true);
        return figureCell(title, hiddenLabel);
    }
    // Without a simulation a default one stands in. The figure is copied, since value_or returns a
    // temporary.
    const Number simulated = simulation.value_or(KWScoreSimulation()).*figure.simulated;
    if (!simulated)
        return figureCell(title, valueLabel(RichText().text("--")));
    const double gain = figure.gain(model.*figure.real, simulated);
    // The simulated figure joins the title, and the change stands at the right. The text has no
    // sign because change gets the signed gain as well: place 12 against 15 passes -3 and "3".
    return figureCell(title.text("  " + format::number(simulated)),
                      valueLabel(change(gain, format::fixed(std::abs(gain), 0))));
}
