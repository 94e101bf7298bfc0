#pragma once

#include "account/model/KWRegisterService.h"
#include "account/view/KWFormViewController.h"

class SegmentedControl;

/// Finds a pupil by name and number and binds them to the account. Its texts, and what follows a binding, depend on
/// the screen below it.
class KWMineRegisterBindingStudentViewController : public KWFormViewController {
    Q_OBJECT
public:
    KWMineRegisterBindingStudentViewController();

    void backAction() override;

private:
    void viewDidLoad() override;
    void viewDidAppear() override;
    void redButtonAction() override;

    /// When forced, the alert cannot be closed for its first seconds.
    void readAlertActionWithIsForce(bool isForce);
    KWIdentityType identityType() const;
    void matchesArrived(const QList<KWStudentMatch>& matches);
    void bindStudent(const QString& studentId);

    KWTextField* const nameTextField;
    KWTextField* const certificateTextField;
    SegmentedControl* const segmentControl;
    Button* const bindingQuestionButton;
};
