#pragma once

#include "practice/view/KWCorrectedRunViewController.h"

class KWKnowledgePointReportView;
class KWPracticeResultView;
class RichLabel;

/// The report of a finished run: its score, marks, knowledge points and difficulties.
class KWPracticeReportViewController : public KWCorrectedRunViewController {
    Q_OBJECT
public:
    /// The run has its record, its problems and their analyses.
    explicit KWPracticeReportViewController(const KWPracticeViewModel& run);
    /// The sample run under a title that says so, for the web pages.
    static KWPracticeReportViewController* asExampleWithPracticeType(PracticeType type);

    /// Puts a made-up run of the same type in its place. Call it before the screen is shown.
    void setupTestData();

protected:
    void viewDidLoad() override;
    void errorAnalyseButtonAction() override;
    void totalAnalyseButtonAction() override;

private:
    bool isTutoring() const { return viewModel.praticeType() == PracticeType::Tutoring; }
    void renderScoreLabelWithScore(double score);

    RichLabel* const scoreLabel;
    KWKnowledgePointReportView* const knowledgePointView;
    KWPracticeResultView* const practiceResultView;
};
