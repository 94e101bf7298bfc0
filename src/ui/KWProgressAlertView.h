#pragma once

#include "ui/KWAlertView.h"

/// An alert with a progress bar and a percent label under it.
class KWProgressAlertView : public KWAlertView {
    Q_OBJECT

public:
    explicit KWProgressAlertView(int buttonCount = 1, bool isShowTitle = true);

    /// Fills that share of the track, from 0 to 1. The label's text is the caller's.
    void setProgress(double fraction);
    /// The confirm button reads "查看" when the work is done, and "取消" until then.
    void changeAlertViewButtonToOK(bool isOK);

    View* const totalProgressView;
    View* const completeProgressView;
    Label* const progressLabel;

protected:
    void cancel() override;

private:
    bool isDone = false;
};
