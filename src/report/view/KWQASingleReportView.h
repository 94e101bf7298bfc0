#pragma once

#include "report/view/ReportPage.h"
#include "ui/Capture.h"

class KWQAReportCompetenceView;
class KWQAReportContrastView;
class KWQAReportGetAndLostPointView;
class KWQAReportLostPointAnalyticView;
struct KWQASingleReportViewModel;

/// The report of one subject. One page serves all subjects of an exam in turn.
class KWQASingleReportView : public ReportPage {
    Q_OBJECT

public:
    KWQASingleReportView();

    /// Draws what comes from the stored scores.
    void renderWithViewModel(const KWQASingleReportViewModel& viewModel);
    /// Draws what comes from the paper's statistics.
    void updateWithViewModel(const KWQASingleReportViewModel& viewModel);

    /// Where the buttons lie in a picture of the whole page.
    static KWSection buttonStripe(const QImage& page);

    KWQAReportCompetenceView* const competenceView;

signals:
    void titleMedalImageViewDidPress();
    void badgeMedalImageViewDidPress();
    void analyticButtonDidPress();
    void XButtonDidPress();
    void leftButtonDidPress();
    void rightButtonDidPress();

private:
    KWQAReportContrastView* constrastView;
    KWQAReportGetAndLostPointView* getAndLostPointView;
    KWQAReportLostPointAnalyticView* lostPointView;
};
