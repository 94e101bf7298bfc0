#pragma once

#include "demo/school/Paper.h"
#include "demo/school/SchoolPlan.h"

#include <deque>

namespace demo {

/// One exam that the whole grade sat.
class Exam {
public:
    Exam(const School& school, QString id, const ExamPlan& plan, double progress);
    Q_DISABLE_COPY_MOVE(Exam)

    const School& school;
    const QString id;
    const QString name;
    const ExamType type;
    const QDate date;
    /// Where it lies between the school's first exam (0) and its latest (1).
    const double progress;

    /// As the service writes it: "2026-11-10T09:00:00.000+0800".
    QString time() const;
    /// "2026-2027学年上学期"
    QString semester() const;

    /// In the order of the subject codes.
    const std::deque<Paper>& papers() const { return m_papers; }
    const Paper* findPaper(const QString& subjectName) const;
    double fullMarks() const;
    /// The sums of the pupils' papers.
    const Results& results() const;

private:
    std::deque<Paper> m_papers;
    mutable std::optional<Results> totals;
};

} // namespace demo
