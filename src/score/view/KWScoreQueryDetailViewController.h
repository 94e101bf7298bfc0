#pragma once

#include "score/model/KWExamModel.h"
#include "ui/KWTableView.h"
#include "ui/KWViewController.h"

class KWScoreQueryAnalyzationView;
class KWScoreQueryDetailHeaderView;
class KWTeacherCommentView;

/// The transcript of one exam, with its summary, the teachers' comments and the parent's signature.
class KWScoreQueryDetailViewController : public KWViewController {
    Q_OBJECT

public:
    explicit KWScoreQueryDetailViewController(const KWExamModel& exam);
    /// Downloads the exams and shows the newest.
    explicit KWScoreQueryDetailViewController(ForJump);

    /// Explains all medals.
    static void medalTapAction();
    /// Explains an average that the school keeps back.
    static void showWhyHiddenAction();

protected:
    void viewDidLoad() override;
    void rightBarButtonPressed() override;

private:
    KWScoreQueryDetailViewController();

    void setupSubviews();
    void getRemoteData();
    void showExam(const KWExamModel& exam);
    void showTranscript(const KWExamModel& exam);
    void setupAnalyzationView();
    void setSigned(bool signedNow);
    void signAction();
    void xAction();
    void analyzeAction();

    std::optional<KWExamModel> model;
    ScrollView* scrollView;
    KWScoreQueryDetailHeaderView* headerView;
    KWTableView* scoreTableView;
    KWScoreQueryAnalyzationView* analyzationView;
    KWTeacherCommentView* commentView;
    Button* signButton;
    Button* xButton;
    ImageView* signImageView;
};
