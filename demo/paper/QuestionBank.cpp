#include "demo/paper/QuestionBank.h"

#include "demo/paper/Numbers.h"
#include "demo/school/School.h"
#include "platform/Format.h"
#include "platform/Paths.h"

#include <cmath>
#include <numeric>

namespace demo {
namespace {

QStringList linesOfType(const Subject& subject, Stage stage, const QString& type)
{
    const QStringList headings{type, type + (stage == Stage::Junior ? " junior" : " senior")};
    const QString bank = paths::read(format::fill(":/demo/paper/questions/%d.txt", subject.code));
    for (const QString& block : bank.split("# ", Qt::SkipEmptyParts)) {
        QStringList lines = block.split('\n', Qt::SkipEmptyParts);
        if (headings.contains(lines.takeFirst()))
            return lines;
    }
    qFatal("No questions of the type %s in %s", qUtf8Printable(type), qUtf8Printable(subject.name));
}

/// The place of the paper's exam among the school's exams that set the subject.
int examPlaceOf(const Paper& paper)
{
    int examPlace = 0;
    for (const Exam& exam : paper.exam.school.exams()) {
        if (&exam == &paper.exam)
            break;
        examPlace += exam.findPaper(paper.subject.name) != nullptr;
    }
    return examPlace;
}

/// The line with the numbers and words of its `use`-th draw in the school. Each use draws another way, as long as there
/// are ways enough, so that no pupil meets one question in two exams.
QString numbered(const Paper& paper, const QString& line, int place, int use)
{
    const int count = numbers::drawCount(line);
    if (count == 0)
        qFatal("No numbers suit the question %s", qUtf8Printable(line));
    // A step that shares no factor with the count goes through every way before it comes back.
    int stride = std::max(1, int(count * 0.382));
    while (std::gcd(stride, count) != 1)
        ++stride;
    const int first = Dice(paper.subject.code).with(place).below(count);
    return numbers::drawn(line, int((first + qint64(use) * stride) % count));
}

} // namespace

Wording wordingOf(const Paper& paper, const Question& question)
{
    const QStringList lines = linesOfType(paper.subject, paper.exam.school.plan.stage, question.type);
    const int place = question.index - std::ranges::find(paper.questions(), question.type, &Question::type)->index;
    if (std::ranges::count(paper.questions(), question.type, &Question::type) > lines.size())
        qFatal("Too few questions of the type %s in %s", qUtf8Printable(question.type),
               qUtf8Printable(paper.subject.name));
    // The school's exams take the lines of a type in turn, each exam the next ones, and a line taken again draws
    // another way. Questions on a passage keep their order; the others begin elsewhere in each paper.
    const int examPlace = examPlaceOf(paper);
    const int lineCount = int(lines.size());
    int linePlace = place;
    int use = examPlace;
    if (!question.type.contains("阅读")) {
        const int questionCount = int(std::ranges::count(paper.questions(), question.type, &Question::type));
        const int turn =
            examPlace * questionCount + (place + Dice(paper.id.toULongLong()).below(lineCount)) % questionCount;
        linePlace = turn % lineCount;
        use = turn / lineCount;
    }
    // A line that begins "«»" is drawn with the lines before it, from the last that has its own heading: questions on
    // a passage follow the passage's draw.
    int head = linePlace;
    while (head > 0 && lines[head].startsWith(u"\u00AB\u00BB"))
        --head;
    QStringList group{lines[head]};
    for (int next = head + 1; next < lineCount && lines[next].startsWith(u"\u00AB\u00BB"); ++next)
        group << lines[next].mid(2);
    QStringList parts = numbered(paper, group.join('\n'), head, use).split('\n')[linePlace - head].split(" | ");

    Wording wording;
    wording.stem = parts.takeFirst().replace("//", "\n");
    if (wording.stem.startsWith('[')) {
        wording.figure = wording.stem.section(']', 0, 0).mid(1);
        wording.stem = wording.stem.section(']', 1);
    }
    if (question.isObjective) {
        parts.move(0, question.answer[0].unicode() - 'A');
        wording.options = parts;
        return wording;
    }
    const QStringList lastStep = parts.takeLast().split(" ~ ");
    wording.solution = parts << lastStep.first();
    wording.slip = lastStep.value(1);
    // Work that lost points keeps at least one right step before it breaks off or goes wrong.
    if (wording.solution.size() < 2)
        qFatal("A written answer that cannot earn part of its marks: %s", qUtf8Printable(wording.stem));
    return wording;
}

QList<double> stepMarks(const Wording& wording, double fullMarks)
{
    if (wording.slip.isEmpty())
        return {};
    const auto stepCount = qsizetype(wording.solution.size());
    const auto marksBefore = [&](qsizetype step) { return std::floor(fullMarks * double(step) / double(stepCount)); };
    QList<double> marks;
    for (qsizetype step = 0; step < stepCount; ++step)
        marks << marksBefore(step + 1) - marksBefore(step);
    return marks;
}

WrittenAnswer writtenAnswer(const Wording& wording, double points, double fullMarks)
{
    const QStringList& solution = wording.solution;
    const int stepCount = int(solution.size());
    const bool isFull = points >= fullMarks;
    const bool isEssay = wording.slip.isEmpty();
    int rightCount = stepCount;
    if (!isFull && isEssay) {
        rightCount = std::clamp(int(std::round(stepCount * points / fullMarks)), 1, stepCount - 1);
    } else if (!isFull) {
        // The steps whose marks add up to the points stand.
        const QList<double> marks = stepMarks(wording, fullMarks);
        double earned = 0;
        for (rightCount = 0; rightCount < stepCount - 1 && earned + marks[rightCount] <= points; ++rightCount)
            earned += marks[rightCount];
    }

    WrittenAnswer answer;
    if (points <= 0)
        return answer;
    for (int step = 0; step < rightCount; ++step) {
        // The teacher ticks now and then, and where the points stop.
        const bool isTicked = !(isEssay && !isFull) && (step % 3 == 2 || step == rightCount - 1);
        answer.steps.append({solution[step], isTicked ? WrittenAnswer::Tick : WrittenAnswer::None});
    }
    if (!isFull && !isEssay)
        answer.steps.append({wording.slip, WrittenAnswer::Cross});
    return answer;
}

} // namespace demo
