#pragma once

#include "ui/Label.h"

/// The banner that opens a report: whose it is, and of which exam.
class KWQAReportTitleView : public View {
    Q_OBJECT

public:
    KWQAReportTitleView();

    void renderViewWithTitle(const QString& title) { reportNameLabel->setText(title); }

private:
    Label* nameLabel;
    Label* reportNameLabel;
};
