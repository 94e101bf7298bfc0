#pragma once

#include "score/model/KWScoreRankService.h"
#include "ui/KWViewController.h"

class KWStudentStatusView;

/// The child's home page, root of the first tab. It follows the account and the child for as long as the application
/// runs.
class KWStudentStatusViewController : public KWViewController {
    Q_OBJECT

public:
    KWStudentStatusViewController();

    /// Points a parent who has a child to the improvement tab.
    void showGuideAction();

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

private:
    void observeApplication();
    void didChangeAccount();
    void didSwitchAccount();
    void getLocalData();
    void getRemoteData();
    void examsArrived(const ExamList& exams, bool changed);
    void downloadFailed(const KWNetWorkError& error);
    void updateContentViews(std::optional<KWExamModel> exam);
    void updateEmptyViews() { updateContentViews(std::nullopt); }
    void getProductConfigAction(const Json& configuration);
    void openRow(int row);

    /// The next download redraws the page even if it brings nothing new.
    bool isSwitchAccount = false;
    bool hasAppeared = false;
    std::optional<KWExamModel> examModel;
    KWStudentStatusView* statusView;
    Label* studentNameLabel;
};
