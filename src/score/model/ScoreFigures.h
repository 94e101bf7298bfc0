#pragma once

#include "score/model/KWExamModel.h"

/// Everything comparative is worked out on the device. Most of it is in single precision, on whose rounding the
/// medals and the outstanding subjects turn.
namespace figures {

using Number = std::optional<double>;

/// The two ways to download the exams. They pick an exam's outstanding subjects by slightly different rules.
enum class Road { Immediate, Stored };

/// In single precision; 0 when absent.
float floatValue(Number number);
/// Without its fraction; 0 when absent.
int integerValue(Number number);

/// 0 unless both ranks are known.
int placesGained(Number rank, Number previousRank);
/// 0 for none, else from 1 (within the top 5% of the grade) to 4 (the top half).
int calculateScoreMedalWithGradeRankPersent(std::optional<float> gradeRankPersent);
/// 0 for none, else from 1 (15 places gained) to 3 (5 places).
int calculateProgressMedalWithClassRank(Number classRank, Number previousClassRank);
/// The class rank in an exam or subject object of the full-score reply.
Number calculatePreviousClassRank(const Json& previous);

/// An exam object of the full-score reply as a record with its subjects and all their figures.
KWExamModel examWithFigures(const Json& object, const Json& previousObject, Road road);
/// The same for an exam already read with its subjects, as `KWExamModel::fromReply` gives it, and the exam before it.
KWExamModel examWithFigures(KWExamModel exam, const KWExamModel& previous, Road road);

} // namespace figures
