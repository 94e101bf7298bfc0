/*
 * Lists exams as table sections, each a single row with a grid of report buttons, below a banner
 * with two counts. rendenrView turns each exam into a section, whose callbacks build the header
 * and the cell. A tap travels from the button through the callback given to the cell and leaves
 * the view as a signal with the positions of the exam and the report. The host has to look these
 * up in the list it rendered last.
 */
#include "report/view/KWQAReportListView.h"

#include "View/Base/KWGroupStackView.h"
#include "platform/Format.h"
#include "ui/Button.h"
#include "ui/Hairline.h"
#include "wrongbook/view/SloganView.h"

namespace {

constexpr int buttonsPerRow = 4;
constexpr int buttonHeight = 38;
constexpr int buttonSpacing = 14;
constexpr int gridMargin = 15;
constexpr int longestTitle = 4;
constexpr int titleHeight = 49;
constexpr int bandHeight = 9;

/// An outlined tile that turns yellow, and loses its outline, while it is pressed.
Button* reportButton(const QString& title)
{
    // Titles are cut to four characters, as four buttons share the width of a row.
    Button* button = textButton(title.left(longestTitle), theme::secondary, 13);
    button->setFixedHeight(buttonHeight);
    button->setCornerRadius(2);
    button->setTitleColor(theme::white, Button::Highlighted);
    button->setBackgroundColor(theme::primary, Button::Highlighted);
    const auto showBorder = [button](bool isPressed) {
        button->setAroundBorderWithColor(theme::separator, isPressed ? 0 : 1);
    };
    // The signal below reports only later changes, so the outline of the resting state is drawn
    // once by hand.
    showBorder(false);
    // The button is also the context of the connection, which therefore ends with it.
    QObject::connect(TapRecognizer::of(button), &TapRecognizer::pressedChanged, button, showBorder);
    return button;
}

class KWQAReportListViewCell : public KWTableViewCell {
public:
    KWQAReportListViewCell(const QStringList& titles, const std::function<void(int)>& didPress)
    {
        QWidgetList buttons;
        for (const QString& title : titles) {
            buttons << reportButton(title);
            // The index is taken after the button was added, so the first button reports 0 and the
            // second 1. bind_front keeps its own copy of the callback, which the button needs long
            // after this constructor has returned.
            onTap(buttons.last(), std::bind_front(didPress, int(buttons.size()) - 1));
        }
        auto* stackView = new KWGroupStackView(buttonsPerRow, buttonSpacing, buttonSpacing);
        KW_NAME_VIEWS(stackView);
        stackView->setContainViews(buttons);
        setTopLineWithColor(theme::separator, 0.5, theme::margin, theme::margin);
        column(this, {.margins = {theme::margin, gridMargin, theme::margin, gridMargin}}, {stackView});
    }

    // Works out the height of the grid that the constructor lays out, so both must keep to the
    // same constants. The division rounds up: 4 buttons make 1 row and 38 + 30 = 68, while 5 make
    // 2 rows and 76 + 14 + 30 = 120.
    static int heightFor(qsizetype buttonCount)
    {
        const int rows = int(buttonCount + buttonsPerRow - 1) / buttonsPerRow;
        return buttonHeight * rows + buttonSpacing * (rows - 1) + 2 * gridMargin;
    }
};

// The band is a strip in the background colour that parts an exam from the one above it. A height
// of 0 leaves it out for the first exam.
View* sectionHeader(const QString& examName, int bandAbove)
{
    return box(column({withHeight(new View(theme::background), bandAbove),
                       withHeight(row({.margins = {theme::margin, 0, theme::margin, 0}, .spacing = 8},
                                      {imageView("mark_icon_default"), label(theme::title, 16, examName)}),
                                  titleHeight)}),
               theme::white);
}

} // namespace

KWQAReportListView::KWQAReportListView()
    : tableView(new KWTableView(KWTableView::Style::Grouped))
    , allReportLabel(centeredLabel(theme::highlight, 40))
    , singleReportLabel(centeredLabel(theme::highlight, 40))
{
    KW_NAME_VIEWS(tableView, allReportLabel, singleReportLabel);
    tableView->setBackgroundColor(theme::white);
    tableView->setShowsSeparators(false);
    tableView->setSectionFooterHeight(0);
    tableView->setEmptyView(new EmptyView({.title = "还未发布成绩，考试后可在此处查看", .titleSize = 14}));
    tableView->setTableHeaderView(makeHeader());
    fill(this, tableView);
}

void KWQAReportListView::rendenrView(const QList<KWExamModel>& examArr, qint64 examCount, qint64 subjectCount)
{
    std::vector<TableSection> sections;
    // The size before the push is the exam's position in examArr, which later comes back in the
    // signal.
    for (const KWExamModel& exam : examArr)
        sections.push_back(sectionOf(exam, int(sections.size())));
    tableView->setSections(std::move(sections));
    // No count is known while the exams are on their way, or after they failed to come.
    allReportLabel->setText(format::number(examCount), examCount == 0);
    singleReportLabel->setText(format::number(subjectCount), subjectCount == 0);
}

View* KWQAReportListView::makeHeader()
{
    const auto count = [](const QString& title, Label* number) {
        return flex(column({.spacing = 1}, {centeredLabel(theme::white, 14, title), number}));
    };
    // The stretch takes up what is left of the fixed height and so keeps the slogan at the bottom.
    View* header = box(column({gap(25),
                               row({count("全科报告", allReportLabel), verticalHairline(SloganView::lineColor()),
                                    count("单科报告", singleReportLabel)}),
                               stretch(), new SloganView("融合权威专家智慧，科学分析考试数据")}),
                       theme::accent);
    header->setFixedHeight(151);
    return header;
}

TableSection KWQAReportListView::sectionOf(const KWExamModel& exam, int index)
{
    // Putting the whole-exam title first is what moves the subjects to 1 and up. It also leaves an
    // exam without subjects with one button, so the grid has at least one row.
    QStringList titles{"全科"};
    for (const KWSubjectScoreModel& score : exam.subjectScoreModels)
        titles << score.subject;
    const auto didPress = [this, index](int report) { emit didPressStackButtonWithIndex(index, report); };
    const int band = index > 0 ? bandHeight : 0;
    // The callbacks hold copies of the titles, the name and the band, since they can run after
    // this method has returned and the exam is gone. The heights are given separately and must
    // match what the callbacks build: the first header is 49 high, the later ones 9 + 49 = 58.
    return {.rowCount = 1,
            .cell = [=](int) { return new KWQAReportListViewCell(titles, didPress); },
            .rowHeight = KWQAReportListViewCell::heightFor(titles.size()),
            .header = [name = exam.name, band] { return sectionHeader(name, band); },
            .headerHeight = band + titleHeight};
}
