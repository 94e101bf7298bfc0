#pragma once

#include "demo/school/Exam.h"

#include <functional>

namespace demo {

struct Teacher {
    QString id;
    QString name;
    QString subject;
    QString phoneNumber;
    bool isHeadTeacher = false;
};

struct SchoolClass {
    /// "2025级3班"
    QString name;
    /// Its pupils are the `size` from this place in the school's `pupils()`.
    int firstPupil = 0;
    int size = 0;
    /// One for each subject, in the subjects' order.
    std::vector<Teacher> teachers;
};

/// One grade of one school, and all its marks. Every figure that the service reports is derived from
/// `Paper::points`, so that they agree with each other; nothing is worked out before it is asked for.
class School {
public:
    explicit School(SchoolPlan plan);
    Q_DISABLE_COPY_MOVE(School)

    const SchoolPlan plan;

    const std::vector<Subject>& subjects() const { return curriculum(plan.stage); }
    const Subject* findSubject(const QString& name) const;

    const std::vector<SchoolClass>& classes() const { return m_classes; }
    const SchoolClass& classOf(const Pupil& pupil) const { return m_classes[pupil.classIndex]; }
    const Teacher* findTeacher(const QString& teacherId) const;

    const std::vector<Pupil>& pupils() const { return m_pupils; }
    const Pupil& sampleChild() const { return m_pupils[sampleIndex]; }

    /// Has the same name and student number at every school.
    const Pupil& namesake() const { return m_pupils[m_classes[1].firstPupil]; }

    /// Newest first.
    const std::deque<Exam>& exams() const { return m_exams; }
    const Exam* findExam(const QString& examId) const;
    const Paper* findPaper(const QString& paperId) const;

    /// How good the pupil is at a topic, in standard deviations from the mean, at an exam's `progress`.
    double skill(const Pupil& pupil, const Subject& subject, const KnowledgePoint& topic, double progress = 1) const;
    Results resultsOf(const std::function<double(const Pupil&)>& scoreOf) const;

private:
    /// What a pupil brings to every exam.
    struct Talent {
        double firstAbility;
        double latestAbility;
        /// By subject code.
        double gifts[10];
    };

    void addClass(int size);
    void addPupil(int classIndex, int seat);

    Dice dice;
    int sampleIndex = 0;
    std::vector<SchoolClass> m_classes;
    std::vector<Pupil> m_pupils;
    std::vector<Talent> talents;
    std::deque<Exam> m_exams;
};

} // namespace demo
