#pragma once

#include "score/model/KWExamModel.h"

/// Which comparative figures the child's school lets the application show. One row in the child's database; while
/// none was ever fetched, every figure shows. A figure worked out from a hidden one is hidden with it: a class rank
/// takes the class's beat share, the rank changes and the progress medals along, and a grade rank the grade's beat
/// share, its share of the grade, the score medals and what is said of them.
struct KWSchoolConfigModel : KWModel<KWSchoolConfigModel> {
    /// What stands in place of a hidden figure.
    static constexpr auto hiddenText = "已隐藏";

    bool isShowClassAvg = true;
    bool isShowClassRank = true;
    bool isShowGradeAvg = true;
    bool isShowGradeRank = true;

    KW_FIELDS(isShowClassAvg, isShowClassRank, isShowGradeAvg, isShowGradeRank)

    /// The "data" of the school's configuration reply; a flag that it lacks hides its figure.
    static KWSchoolConfigModel fromConfiguration(const Json& data);
    /// What the current child's school last said; nothing while it was never asked.
    static std::optional<KWSchoolConfigModel> stored();
    /// The same, or every figure shown.
    static KWSchoolConfigModel current() { return stored().value_or(KWSchoolConfigModel()); }
    /// Makes this the child's only row.
    bool store();

    bool hidesTheSameAs(const KWSchoolConfigModel& other) const { return fields() == other.fields(); }
    bool showsAll() const { return isShowClassAvg && isShowClassRank && isShowGradeAvg && isShowGradeRank; }

    /// `text`, or "已隐藏" where the figure is hidden.
    QString classAvgText(const QString& text) const { return isShowClassAvg ? text : hiddenText; }
    QString classRankText(const QString& text) const { return isShowClassRank ? text : hiddenText; }
    QString gradeAvgText(const QString& text) const { return isShowGradeAvg ? text : hiddenText; }
    QString gradeRankText(const QString& text) const { return isShowGradeRank ? text : hiddenText; }

    /// Why a rank, or a figure worked out from one, reads "已隐藏", naming the ranks that the school hides.
    QString whyRanksHiddenText() const;
    /// Why an average reads "已隐藏", naming the averages that the school hides.
    QString whyAveragesHiddenText() const;

    /// The record without the figures that the school hides and those worked out from them, for the medals and
    /// badges that have no place to say "已隐藏". An exam keeps its subjects, taken the same way.
    KWExamModel shownOf(KWExamModel exam) const;
    KWSubjectScoreModel shownOf(KWSubjectScoreModel subject) const;

private:
    template<class Result>
    void takeHidden(Result& result) const;
};
