#pragma once

#include "score/model/KWSchoolConfigModel.h"
#include "score/model/KWScoreSimulation.h"
#include "ui/KWTableView.h"

/// An exam's real score and ranks above the simulated ones, with how far they lie apart. A rank that the school hides
/// reads "已隐藏" in both.
class KWSimulationTableView : public KWTableView {
    Q_OBJECT

public:
    KWSimulationTableView();

    void setModel(const KWExamModel& exam);
    void setSimulation(const KWScoreSimulation& figures);

signals:
    /// The parent tapped the invitation to enter a score.
    void simulationLabelDidPress();

private:
    bool isHidden(int row) const;
    KWTableViewCell* realCell(int row) const;
    KWTableViewCell* simulatedCell(int row);

    KWExamModel model;
    KWSchoolConfigModel school;
    std::optional<KWScoreSimulation> simulation;
};
