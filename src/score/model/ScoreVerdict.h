#pragma once

#include <QString>

#include <optional>

/// What the share card says of a standing in the grade.
struct ScoreVerdict {
    /// The score medal's code; 0 for none.
    int medal;
    /// "年级前" and "5%", apart because the percentage is set off in colour.
    const char* lead;
    const char* percentage;
    /// What follows them for an exam's total, and for a subject.
    const char* totalRemark;
    const char* subjectRemark;

    static const ScoreVerdict& of(std::optional<float> gradeRankPersent);
    /// The same, or "年级排名 已隐藏" without a medal where the school hides the grade rank.
    static const ScoreVerdict& of(std::optional<float> gradeRankPersent, bool isGradeRankShown);
};
