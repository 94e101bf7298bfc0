/*
 * Lets the parent pick a semester, choose between questions alone and questions with answers, and
 * export them to a PDF under a progress alert. The export button leads through the menu to
 * downloadWithAnswers, which starts a BookExporter. Its progress signal moves the alert's bar, and
 * its finished signal ends in an error toast or in an OK button that opens the file. The exporter,
 * the alert, the filling animation and offersFile go together: an export sets them up anew, and
 * dismissal of the alert stops the animation and drops the exporter.
 */
#include "wrongbook/view/KWExportWrongQuestionViewController.h"

#include "app/KWEnvManager.h"
#include "platform/Analytics.h"
#include "platform/Lifetime.h"
#include "ui/KWLeftCheckTableViewCell.h"
#include "ui/KWPopUpMenuView.h"
#include "ui/KWProgressAlertView.h"
#include "ui/KWTableView.h"
#include "ui/KWToast.h"
#include "ui/KWYellowButton.h"
#include "ui/MKCustomLabel.h"
#include "wrongbook/model/BookExporter.h"
#include "wrongbook/model/ExportFiles.h"
#include "wrongbook/model/KWWrongQuestionService.h"
#include "wrongbook/view/ExportControls.h"
#include "wrongbook/view/KWExportFinishViewController.h"
#include "wrongbook/view/KWPDFHistoryViewController.h"
#include "wrongbook/view/SemesterTitle.h"

using namespace std::chrono_literals;

namespace {

constexpr int rowHeight = 50;

Stationery stationery()
{
    // The logo is asked for at a scale of 6, since print shows finer detail than a screen.
    constexpr int printScale = 6;
    const Image logo("export_logo");
    // The logo goes along as a QImage because a QPixmap is bound to the GUI thread, while the
    // pages may be painted on another one.
    return {.font = theme::font(8),
            .textColor = theme::title,
            .ruleColor = theme::background,
            .logo = logo.pixmap(logo.size(), printScale).toImage(),
            .siteAddress = KWEnvManager::sharedInstance().siteHost};
}

} // namespace

KWExportWrongQuestionViewController::KWExportWrongQuestionViewController(const KWWQSubjectsModel& subjectModel)
    : KWViewController(format::fill("%@错题本", subjectModel.subject))
    , questionArray(KWWrongQuestionService::fetchQuestionListFromDBWithSubject(subjectModel.subject))
    , tableView(new KWTableView(KWTableView::Style::Grouped))
{
    auto* headerLabel = new MKCustomLabel({theme::margin, 0, 0, 0}, theme::title, 16, "选择导出学期");
    auto* exportButton = new KWYellowButton("导出错题");
    KW_NAME_VIEWS(tableView, headerLabel, exportButton);
    headerLabel->setBackgroundColor(theme::white);
    headerLabel->setFixedHeight(rowHeight);
    exportButton->setTitleFont(theme::font(15));
    rightBarButton()->setImage("record_icon_default");
    tableView->setRowHeight(rowHeight);
    tableView->setTableHeaderView(headerLabel);
    column(contentView, {flex(tableView), exportControls::bottomBar(exportButton)});
    onTap(exportButton, [this] { exportAction(); });
}

KWExportWrongQuestionViewController::~KWExportWrongQuestionViewController()
{
    // The queued outcome of an export is bound to the alert, not to this controller. An alert left
    // behind could still run it on a destroyed object.
    removeView(progressAlertView);
}

void KWExportWrongQuestionViewController::viewWillAppear()
{
    // Fills the table for the first time, as the constructor sets no sections. On a return from
    // the preview or the history it also clears the selection.
    selectRow({});
}

// Selects one row, or none for an empty optional, by building the section again so that the cells
// compare their index with the new value. An empty optional equals no index, so no cell is checked
// then.
void KWExportWrongQuestionViewController::selectRow(std::optional<int> row)
{
    selectedRow = row;
    const auto makeCell = [this](int index) {
        auto* cell = new KWLeftCheckTableViewCell(semesterTitle(questionArray[index]), index == selectedRow);
        cell->contentLabel->setTextColor(theme::secondary);
        cell->setHighlightsWhenPressed(false);
        return cell;
    };
    tableView->setSections({{.rowCount = int(questionArray.size()), .cell = makeCell, .didSelect = [this](int index) {
                                 selectRow(index);
                             }}});
}

void KWExportWrongQuestionViewController::exportAction()
{
    // Makes the handler for one menu entry. Both arguments are captured by value, because the
    // handler runs after this function has returned.
    const auto choice = [this](const char* event, bool withAnswers) {
        return whileAlive(this, [=, this] {
            analytics::event(event);
            downloadWithAnswers(withAnswers);
        });
    };
    auto* menu = new KWPopUpMenuView;
    menu->firstButton->setTitle("仅导错题，不导答案（用于练习）");
    menu->secondButton->setTitle("导出错题和答案（用于复习）");
    menu->setFirstActionBlock(choice("click_study_direction_errors_collection_single_export_practice", false));
    menu->setSecondActionBlock(choice("click_study_direction_errors_collection_single_export_review", true));
    menu->show();
}

void KWExportWrongQuestionViewController::downloadWithAnswers(bool withAnswers)
{
    // Checked before anything of an export is set up, so a missing choice of semester leaves the
    // state as it was.
    if (!selectedRow)
        return KWToast::showInfo("请先选择一个学期", tableView, 1s);

    // An earlier export may have left this true, which would let the new alert open a file before
    // it is written.
    offersFile = false;
    progressAlertView = new KWProgressAlertView;
    progressAlertView->titleLabel->setText("正在导出");
    progressAlertView->changeAlertViewButtonToOK(false);
    progressAlertView->setHideWithConfirmBlock(whileAlive(this, [this] { alertConfirmed(); }));
    // Esc closes it without its button.
    connect(progressAlertView, &ModalView::dismissed, this, [this] {
        // Left running, the animation would end by offering a file although the exporter that
        // knows its path is gone.
        filling.stop();
        exporter.reset();
    });
    // Also sets the remembered progress back to 0, so that the filling cannot start from the value
    // of an earlier export.
    showProgress(0);
    progressAlertView->show();

    // The first question supplies the subject and the semester name for the file, so a semester's
    // list must not be empty.
    const SemesterQuestions& questions = questionArray[*selectedRow];
    const QString filePath = exportFiles::pathFor(questions.first().subject, questions.first().semesterName,
                                                  exportControls::childName(), withAnswers);
    exporter = std::make_unique<BookExporter>(questions, withAnswers, stationery(), filePath);
    connect(exporter.get(), &BookExporter::progressed, this, &KWExportWrongQuestionViewController::showProgress);
    // Queued, since the outcome may close the alert and with it destroy the exporter.
    connect(
        exporter.get(), &BookExporter::finished, progressAlertView, [this](bool isSaved) { exportFinished(isSaved); },
        Qt::QueuedConnection);
    // Started last, so that both connections are in place before the first signal.
    exporter->start();
}

// Keeps the fraction as well as showing it, because exportFinished lets the bar run on from there.
void KWExportWrongQuestionViewController::showProgress(double fraction)
{
    progress = fraction;
    progressAlertView->setProgress(fraction);
    progressAlertView->progressLabel->setText(format::percent(fraction, 0));
}

void KWExportWrongQuestionViewController::exportFinished(bool isSaved)
{
    // The queued call can arrive after a dismissal has dropped the exporter; there is nothing left
    // to report then.
    if (!exporter)
        return;
    if (!isSaved) {
        progressAlertView->dismiss();
        return KWToast::showError("导出失败");
    }
    progressAlertView->titleLabel->setText("已导出");
    progressAlertView->progressLabel->setText("100%");
    // Runs the bar from the last reported fraction to the full width. From 0.8, halfway through
    // the 200 ms, it stands at lerp(0.8, 1, 0.5) = 0.9. Only at the end does the button turn to OK
    // and the file become available.
    filling.start(
        200ms, [this](qreal share) { progressAlertView->setProgress(std::lerp(progress, 1, share)); },
        [this] {
            offersFile = true;
            progressAlertView->changeAlertViewButtonToOK(true);
        });
}

void KWExportWrongQuestionViewController::alertConfirmed()
{
    // A press before the filling has ended finds this false and opens nothing.
    if (offersFile)
        push(new KWExportFinishViewController(exporter->filePath));
}

void KWExportWrongQuestionViewController::rightBarButtonPressed()
{
    analytics::event("click_study_direction_errors_collection_single_export_history");
    push(new KWPDFHistoryViewController);
}
