/*
 * Sets up one paper for each subject that the exam covers and derives the exam's figures from
 * them. The pupils' totals are summed on the first call of `results`, which makes every paper work
 * out its own results, and are kept from then on.
 */
#include "demo/school/Exam.h"

#include "demo/school/School.h"

namespace demo {

Exam::Exam(const School& school, QString id, const ExamPlan& plan, double progress)
    : school(school)
    , id(std::move(id))
    , name(plan.name)
    , type(plan.type)
    , date(plan.date)
    , progress(progress)
{
    // Compares codes, not counts: a limit of 6 gives juniors five papers, as they lack code 5.
    for (const Subject& subject : school.subjects()) {
        if (subject.code <= plan.lastSubjectCode)
            m_papers.emplace_back(*this, subject);
    }
}

QString Exam::time() const
{
    return date.toString(Qt::ISODate) + "T09:00:00.000+0800";
}

QString Exam::semester() const
{
    // The school year begins in August, its second half in February.
    const QDate shifted = date.addMonths(-7);
    // 2026-04-21 shifts to 2025-09-21 and gives "2025-2026学年下学期"; 2026-11-10 shifts to 2026-04-10
    // and gives "2026-2027学年上学期".
    return QString("%1-%2学年%3学期")
        .arg(shifted.year())
        .arg(shifted.year() + 1)
        .arg(shifted.month() <= 6 ? "上" : "下");
}

const Paper* Exam::findPaper(const QString& subjectName) const
{
    for (const Paper& paper : m_papers) {
        if (paper.subject.name == subjectName)
            return &paper;
    }
    return nullptr;
}

double Exam::fullMarks() const
{
    double marks = 0;
    for (const Paper& paper : m_papers)
        marks += paper.fullMarks();
    return marks;
}

const Results& Exam::results() const
{
    if (!totals) {
        totals = school.resultsOf([this](const Pupil& pupil) {
            double total = 0;
            for (const Paper& paper : m_papers)
                total += paper.results().of(pupil);
            return total;
        });
    }
    return *totals;
}

} // namespace demo
