/*
 * Answers three GET requests made for a child: statistics on one paper, a deeper report on one
 * exam, and the switches that say which averages and ranks to show. The two report handlers look
 * up their paper or exam in the caller's school, reply noData when there is none, and compute the
 * rest from the score results on each request. The parts of the deep report share one band width,
 * so the head counts, the same-level averages and the places to gain fit together.
 */
#include "demo/DemoService.h"

namespace demo {
namespace {

constexpr int bandWidth = 20;

int bandOf(double total)
{
    // The cast drops the fraction before the integer division, so 59.5 becomes 59 and falls in
    // band 2, which runs from 40 up to but not including 60.
    return int(total) / bandWidth;
}

QJsonArray pointsByType(const Paper& paper, const Pupil& child)
{
    return jsonArray(paper.subject.sections, [&](const Section& section) {
        double points = 0;
        // Questions are matched to a section by type alone. Those of other types add 0, so a
        // section without any matching question reports a realScore of 0.
        for (const Question& question : paper.questions())
            points += question.type == section.type ? paper.points(child, question) : 0;
        return QJsonObject{
            {"questionType", section.type}, {"score", section.count * section.marksEach}, {"realScore", points}};
    });
}

QJsonArray pointsByQuestion(const Paper& paper, const Pupil& child)
{
    return jsonArray(paper.questions(), [&](const Question& question) {
        const Results& results = paper.results(question);
        return QJsonObject{{"questionId", question.id},
                           {"name", question.name},
                           {"questionType", question.type},
                           {"classNum", results.inClassOf(child).count()},
                           {"classScore", results.inClassOf(child).sum()},
                           {"gradeNum", results.inGrade().count()},
                           {"gradeScore", results.inGrade().sum()},
                           {"score", question.fullMarks},
                           {"realScore", results.of(child)}};
    });
}

Response questionStatistics(Call& call)
{
    const Paper* paper = call.school().findPaper(call["paperId"]);
    if (!paper)
        return failure(code::noData);
    return ok(QJsonObject{{"questionDetails", pointsByType(*paper, call.child())},
                          {"questionStats", pointsByQuestion(*paper, call.child())}});
}

QJsonArray headCountsByBand(const Exam& exam)
{
    // The extra counter is for the band that holds the full marks: with 750, bandOf gives 37, so
    // 38 counters cover bands 0 to 37. Totals must lie between 0 and the full marks, as the index
    // below is not checked.
    std::vector<int> counts(bandOf(exam.fullMarks()) + 1);
    for (const double total : exam.results().inGrade().values())
        ++counts[bandOf(total)];
    // A count's position in the array is its band number, so empty bands have to stay in as 0.
    return jsonArray(counts, std::identity());
}

/// By subject, among the pupils whose total lies in the child's band.
QJsonObject averagesOfBand(const Exam& exam, const Pupil& child)
{
    QJsonObject averages;
    for (const Paper& paper : exam.papers()) {
        std::vector<double> scores;
        // Pupils are picked by their exam total, but what is collected is their score on this one
        // paper.
        for (const Pupil& pupil : exam.school.pupils()) {
            if (bandOf(exam.results().of(pupil)) == bandOf(exam.results().of(child)))
                scores.push_back(paper.results().of(pupil));
        }
        averages[paper.subject.name] = Scores(std::move(scores)).average();
    }
    return averages;
}

Response deepReport(Call& call)
{
    const Exam* exam = call.school().findExam(call["examId"]);
    if (!exam)
        return failure(code::noData);

    const Results& totals = exam->results();
    const Pupil& child = call.child();
    // A smaller rank is better. If the child is 30th now and a total 20 marks higher would be
    // 22nd, this gives 8.
    const int placesToGain = totals.gradeRank(child) - totals.inGrade().rankOf(totals.of(child) + bandWidth);
    // When 20 more marks would not improve the rank, canRaise is -1 and not 0.
    return ok(QJsonObject{{"grade", headCountsByBand(*exam)},
                          {"sameLevel", averagesOfBand(*exam, child)},
                          {"canRaise", placesToGain > 0 ? placesToGain : -1},
                          {"gradeMaxScore", totals.inGrade().highest()},
                          {"classMaxScore", totals.inClassOf(child).highest()}});
}

Response schoolConfiguration(Call& call)
{
    // Averages are shown at any school; only the two ranks depend on its plan.
    const bool showsRanks = call.school().plan.showsRanks;
    return ok(
        QJsonObject{{"classAvg", true}, {"classRank", showsRanks}, {"gradeAvg", true}, {"gradeRank", showsRanks}});
}

} // namespace

void addReportEndpoints(DemoService& service)
{
    service.forChild("GET /v1/analysis/question-stat", questionStatistics);
    service.forChild("GET /v1/analysis/deep-report", deepReport);
    service.forChild("GET /v1/config/school", schoolConfiguration);
}

} // namespace demo
