/*
 * Turns the latest exam, the one before it and the weak points into the texts of the key points
 * screen. The exams come first, through a factory that returns a new model; the weak points are
 * then set on that model. Which wording is chosen depends on whether each exam exists and on
 * whether the school shows the grade rank.
 */
#include "improve/model/KWImproveImportantViewModel.h"

#include "platform/Format.h"
#include "report/model/ReportWording.h"
#include "score/model/KWSchoolConfigModel.h"

namespace {

// Ordered from the highest bound down, as the first band reached wins: a share of 0.85 takes the
// first text, 0.5 the second and 0.1 the last.
constexpr wording::Band standings[] = {
    {0.85, "孩子的整体成绩非常优秀，是学霸一般的人物。对于他这种高分数段学生来说，提分已经非常困难，"
           "但仍要运用更高效的学习方法，找出提分重点，有的放矢，继续保持前列。"},
    {0.25, "孩子处于学生密集的分数段，提高成绩可以提升不少名次。需要有针对性的找出问题和突破点，多加练习，"
           "效率加努力，才能更快提分，提升整体成绩。"},
    {wording::anyLower, "孩子的成绩并不理想，成绩亟待提高，但是不要着急，他的提升空间很大。"
                        "建议从简单的知识点着手，对症下药，在一步步的巩固和提高中建立自信，总结学习心得。"},
};
constexpr auto firstUse = "第一次使用需要等待考试后，Quillmark知道了你的只是弱项后才能查看。";
constexpr auto welcome =
    "欢迎使用Quillmark！初次见面，我们还没有你的孩子之前的考试成绩记录，期待下次考试后在这里看到你的孩子的进步！";
constexpr auto closingLine =
    "\nQuillmark智能练习功能帮你精准定位薄弱知识点，提供针对性习题，效率加努力，才能更快进步。";

/// Unlike the reports' bands, these meet the share in double precision.
QString judgeStanding(double share)
{
    // The search ends before the last band, so a share that reaches no bound yields that band and
    // the result can always be dereferenced.
    return std::find_if(std::begin(standings), std::end(standings) - 1,
                        [=](const auto& band) { return share >= band.from; })
        ->text;
}

} // namespace

KWImproveImportantViewModel
KWImproveImportantViewModel::viewModelWithExamModel(const std::optional<KWExamModel>& exam,
                                                    const std::optional<KWExamModel>& previousExam)
{
    KWImproveImportantViewModel viewModel;
    // Without an exam, a blank one takes its place, so the subjects read "暂无" and the steps below
    // need no separate path.
    const KWExamModel latest = exam.value_or(KWExamModel{.advantageSubject = "暂无", .disAdvantageSubject = "暂无"});
    // Must precede the judgement of the standing, which reads totalGradeDefeatPercent; nothing
    // else here sets it.
    viewModel.compareExams(latest, previousExam);
    viewModel.examModel = exam;
    viewModel.previousExamModel = previousExam;
    viewModel.advantageSubject = latest.advantageSubject;
    viewModel.disadvantageSubject = latest.disAdvantageSubject;
    viewModel.isGradeRankHidden = !KWSchoolConfigModel::current().isShowGradeRank;
    // The missing exam is tested before the hidden rank, while the progress below tests the hidden
    // rank first. With no exams and a hidden rank, the standing gives the first-use text and the
    // progress the hidden one.
    viewModel.improveJudge = !exam                         ? firstUse
                             : viewModel.isGradeRankHidden ? hiddenGradeRankText
                                                           : judgeStanding(viewModel.totalGradeDefeatPercent);
    const QString progress = viewModel.isGradeRankHidden ? hiddenGradeRankText
                             : previousExam              ? judgeProgress(latest, *previousExam)
                                                         : welcome;
    viewModel.progressJudge = progress + closingLine;
    return viewModel;
}

void KWImproveImportantViewModel::setUpKnowledgeSubjects(const QStringList& weakSubjects,
                                                         const QList<QList<KWKnowledgePointModel>>& points)
{
    // These four lists run parallel, one entry per subject. The two built by appending are cleared
    // first, so a second call replaces the entries.
    knowledgeSubjects = weakSubjects;
    knowledges = points;
    knowledgeScore.clear();
    knowledgeStr.clear();
    for (const auto& ofSubject : points) {
        // The same sum as the improvement tab's, whole points taken once at the end.
        double sum = 0;
        QString& names = knowledgeStr.emplaceBack();
        for (const KWKnowledgePointModel& point : ofSubject) {
            // Two points of 1.5 give 3, where truncating each would give 2. A point without a
            // score adds 0, and one without a name still counts here.
            sum += point.score.value_or(0);
            if (!point.name.isEmpty())
                names += point.name + "；";
        }
        knowledgeScore.append(format::fill("中/高考占：%lu分", format::truncated(sum)));
    }
}
