#pragma once

#include <optional>

/// The ranks that another score would have had. Never stored.
struct KWScoreSimulation {
    std::optional<double> realScore;
    std::optional<double> classRank;
    std::optional<double> gradeRank;
};
