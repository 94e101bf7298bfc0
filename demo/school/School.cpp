/*
 * Builds a grade from its plan and finds things in it by id or name. The constructor adds the
 * classes with their teachers and pupils, then overwrites two pupils, then creates the exams. One
 * sequence of throws runs through all of this, so an added throw or a changed order alters
 * everyone who comes later. Marks are not made here: papers call `skill` and `resultsOf` when a
 * result is wanted.
 */
#include "demo/school/School.h"

#include <algorithm>

namespace demo {
namespace {

// Counted from 0, so the child's numbers end in 12, and the class needs at least 12 pupils.
constexpr int sampleSeat = 11;
constexpr double strongGift = 0.9;

constexpr const char* surnames[] = {"王", "李", "张", "刘", "陈", "杨", "黄", "赵", "吴", "周", "徐", "孙", "马",
                                    "朱", "胡", "郭", "何", "高", "罗", "郑", "梁", "谢", "宋", "唐", "许", "沈"};
constexpr const char* pupilNames[] = {"子涵", "浩然", "欣怡", "宇轩", "梓萱", "俊杰", "雨桐", "博文", "思琪", "天佑",
                                      "诗涵", "明哲", "佳宁", "一诺", "若曦", "泽宇", "可馨", "嘉豪", "语嫣", "睿",
                                      "悦",   "晨",   "婧",   "航",   "书瑶", "致远", "安琪", "昊天", "梦洁", "承恩"};
constexpr const char* teacherNames[] = {"建华", "丽娟", "志强", "秀英", "国平", "海燕", "文斌", "晓梅",
                                        "卫东", "静",   "慧敏", "磊",   "春芳", "立新", "雅琴", "涛"};

QString digits(int number, int width)
{
    return QString::number(number).rightJustified(width, '0');
}

// Gives a pointer to the first match inside `items`, or null if there is none; it is valid only as
// long as the container keeps that element in place.
template<class Items, class Key>
const typename Items::value_type* findIn(const Items& items, const QString& value, Key key)
{
    const auto found = std::ranges::find(items, value, key);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

School::School(SchoolPlan schoolPlan)
    : plan(std::move(schoolPlan))
    , dice(plan.id.toULongLong())
{
    for (const int size : plan.classSizes)
        addClass(size);

    // Only the name is replaced, after the throws were made, so the other pupils stay as they
    // were. The plan needs at least two classes for this.
    m_pupils[namesake().index].name = "陈思远";

    const SampleChildPlan& child = plan.sampleChild;
    sampleIndex = m_classes[child.classIndex].firstPupil + sampleSeat;
    m_pupils[sampleIndex].name = child.name;
    // The planned abilities replace the thrown ones and all gifts start at 0, so that only the
    // best and the worst subject stand out. Both must be taught at this stage, as the lookups are
    // used unchecked.
    talents[sampleIndex] = {child.firstAbility, child.latestAbility, {}};
    talents[sampleIndex].gifts[findSubject(child.bestSubject)->code] = strongGift;
    talents[sampleIndex].gifts[findSubject(child.worstSubject)->code] = -strongGift;

    const int latest = int(plan.exams.size()) - 1;
    // The newest of eight exams gets "900" after the school's id and progress 1, the oldest "893"
    // and progress 0. The plan must list at least two exams, since `latest` is the divisor.
    for (int age = 0; age <= latest; ++age)
        m_exams.emplace_back(*this, plan.id + digits(900 - age, 3), plan.exams[age], 1 - double(age) / latest);
}

void School::addClass(int size)
{
    const int index = int(m_classes.size());
    // The first pupil's place is the number of pupils so far, so it must be read before this
    // class's own are added.
    SchoolClass schoolClass{QString("%1级%2班").arg(plan.entryYear).arg(index + 1), int(m_pupils.size()), size, {}};
    for (const Subject& subject : subjects()) {
        const QString id = plan.id + digits(index + 1, 2) + digits(subject.code, 2);
        // Thrown in a statement of its own, because C++ leaves open which operand of a `+` is
        // evaluated first, and the names must come out the same everywhere.
        const QString surname = dice.oneOf(surnames);
        // The head teacher's subject goes round the codes 1 to 3: the first class has "语文", the
        // fourth again.
        schoolClass.teachers.push_back({.id = id,
                                        .name = surname + dice.oneOf(teacherNames),
                                        .subject = subject.name,
                                        .phoneNumber = "13900" + id,
                                        .isHeadTeacher = subject.code == 1 + index % 3});
    }
    m_classes.push_back(std::move(schoolClass));
    for (int seat = 0; seat < size; ++seat)
        addPupil(index, seat);
}

void School::addPupil(int classIndex, int seat)
{
    const QString year = QString::number(plan.entryYear);
    // Class 3, seat 12 gives "0312", and with it the id "7310312" and the student number
    // "20250312" at school "31".
    const QString place = digits(classIndex + 1, 2) + digits(seat + 1, 2);
    const QString surname = dice.oneOf(surnames);
    m_pupils.push_back({.school = this,
                        .index = int(m_pupils.size()),
                        .classIndex = classIndex,
                        .id = "7" + plan.id + place,
                        .name = surname + dice.oneOf(pupilNames),
                        .rollNumber = "G" + plan.regionCode.right(2) + plan.id + year + place,
                        .studentNumber = year + place,
                        .testTicket = plan.id + year.right(2) + place});

    // Each class is on average 0.1 weaker than the one before: the first is centred on 0.25, the
    // sixth on -0.25.
    Talent talent{.firstAbility = 0.9 * dice.bell() + 0.25 - 0.1 * classIndex};
    talent.latestAbility = talent.firstAbility + 0.4 * dice.bell();
    for (double& gift : talent.gifts)
        gift = 0.4 * dice.bell();
    // Must stay in step with `m_pupils`, since a pupil's index also finds the talent.
    talents.push_back(talent);
}

const Subject* School::findSubject(const QString& name) const
{
    return findIn(subjects(), name, &Subject::name);
}

const Teacher* School::findTeacher(const QString& teacherId) const
{
    for (const SchoolClass& schoolClass : m_classes) {
        if (const Teacher* teacher = findIn(schoolClass.teachers, teacherId, &Teacher::id))
            return teacher;
    }
    return nullptr;
}

const Exam* School::findExam(const QString& examId) const
{
    return findIn(m_exams, examId, &Exam::id);
}

const Paper* School::findPaper(const QString& paperId) const
{
    // The subject's code is the single last digit, so "319002" leads to exam "31900".
    const Exam* exam = findExam(paperId.left(paperId.size() - 1));
    return exam ? findIn(exam->papers(), paperId, &Paper::id) : nullptr;
}

double School::skill(const Pupil& pupil, const Subject& subject, const KnowledgePoint& topic, double progress) const
{
    const Talent& talent = talents[pupil.index];
    // Moves in a straight line between the two abilities: from -0.1 to 1.3, progress 0.5 gives
    // 0.6.
    const double ability = talent.firstAbility + (talent.latestAbility - talent.firstAbility) * progress;
    // From -1 to 1 and independent of the exam, so a pupil's weak topics remain weak. Topic ids
    // lie below 10000, which keeps the keys of different pupils apart.
    const double graspOfTopic = 2 * dice.with(pupil.index * 10000 + topic.id).unit() - 1;
    return ability + talent.gifts[subject.code] + graspOfTopic;
}

Results School::resultsOf(const std::function<double(const Pupil&)>& scoreOf) const
{
    std::vector<double> scores;
    scores.reserve(m_pupils.size());
    // `Results` looks scores up by the pupil's index, so this order must be that of `m_pupils`.
    for (const Pupil& pupil : m_pupils)
        scores.push_back(scoreOf(pupil));
    return {*this, std::move(scores)};
}

} // namespace demo
