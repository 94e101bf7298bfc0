/*
 * Turns a problem and its analysis into what the screens draw, and marks choices. The names of the
 * problem's blocks decide its type, and the type decides how the stem is put together and how
 * strictly an answer is compared. Marking needs both halves: the type comes from the problem, the
 * right answers from the analysis. Until an analysis with answers is set, no choice counts as
 * right.
 */
#include "practice/model/KWPracticeProblemViewModel.h"

#include "platform/Format.h"

#include <QCollator>

namespace {

// A name that is not in the table, the empty one included, counts as subjective.
ProblemType typeNamed(const QString& name)
{
    using enum ProblemType;
    static const QHash<QString, ProblemType> choices{{"选择题", SingleChoice},       {"单选题", SingleChoice},
                                                     {"单项选择题", SingleChoice},   {"多选题", MultipleChoice},
                                                     {"双项选择题", MultipleChoice}, {"多项选择题", MultipleChoice}};
    return choices.value(name, Subjective);
}

// With no block or one, the first name decides. With two or more, all must be choices: a single
// and a multiple choice give `SeveralChoices`, while a choice beside a "解答题" makes the whole
// problem subjective.
ProblemType setupTypeWithProblemModel(const KWPracticeProblemModel& problem)
{
    const QStringList& names = problem.problemObj.blocks.types;
    if (names.size() < 2)
        return typeNamed(names.value(0));
    return std::ranges::all_of(names, KWPracticeProblemViewModel::isChoiceName) ? ProblemType::SeveralChoices
                                                                                : ProblemType::Subjective;
}

ProblemItems setupStemWithProblemModel(const KWPracticeProblemModel& problem, ProblemType type)
{
    ProblemItems stem = problem.problemObj.mainStem;
    if (type == ProblemType::SeveralChoices)
        return stem;
    // A line break goes only between parts: a main stem M with blocks A and B gives M, A and B on
    // separate lines, but with an empty main stem the text starts at A.
    for (const KWProblemObjSubStem& block : problem.problemObj.blocks.stems) {
        if (!stem.isEmpty())
            stem.append(KWPracticeProblemItem::text("\n"));
        stem.append(block.stem);
    }
    return stem;
}

ProblemOptions setupOptionArrayWithOptionDict(const QMap<QString, ProblemItems>& optionDict)
{
    // The C locale, which the system may run in, knows no numeric order.
    QCollator numericOrder(QLocale::English);
    numericOrder.setNumericMode(true);
    QStringList letters = optionDict.keys();
    // Numeric order puts "2" before "10", where the map's own order has "10" first. `std::ref`
    // lets the algorithm share one collator instead of copying it.
    std::ranges::sort(letters, std::ref(numericOrder));

    ProblemOptions options;
    for (const QString& letter : std::as_const(letters))
        options.append(ProblemItems{KWPracticeProblemItem::text(format::fill(" %@: ", letter))} + optionDict[letter]);
    return options;
}

QStringList charactersOf(const QString& text)
{
    QStringList characters;
    // Going through UTF-32 keeps a character outside the basic plane whole, where single QChars
    // would split it in two.
    for (const char32_t character : text.toStdU32String())
        characters.append(QString::fromUcs4(&character, 1));
    return characters;
}

} // namespace

void KWPracticeProblemViewModel::setProblemModel(const KWPracticeProblemModel& problem)
{
    problemModel = problem;
    knowledgeName = problem.knowledgeName;
    difficultDegree = problem.difficulty.value_or(0);
    // The type must be known before the stem, which leaves out the blocks' stems for several
    // choices.
    type = setupTypeWithProblemModel(problem);
    stem = setupStemWithProblemModel(problem, type);
    subStems.clear();
    subOptions.clear();
    for (const KWProblemObjSubStem& block : problem.problemObj.blocks.stems) {
        subStems.append(block.stem);
        subOptions.append(setupOptionArrayWithOptionDict(block.options));
    }
    options = subOptions.value(0);
}

void KWPracticeProblemViewModel::setAnalysisModel(const KWPracticeProblemAnalysisModel& analysis)
{
    analysisModel = analysis;
    const KWPracticeProblemObjModel& content = analysis.problemAnalysisObj;
    knowledges = content.knowledges;
    explanations = content.blocks.explanations;
    solutions = content.blocks.solutions;
    comment = content.comment;
    references = content.reference;
    // A missing score reads as 0 here, the same as a wrong answer; `analysisModel.score` still
    // tells the two apart.
    score = float(analysis.score.value_or(0));
    rightAnswers = content.blocks.answers;
}

bool KWPracticeProblemViewModel::isChoiceName(const QString& typeName)
{
    return typeNamed(typeName) != ProblemType::Subjective;
}

ProblemType KWPracticeProblemViewModel::typeOfBlock(qsizetype block) const
{
    // An index outside the blocks gives an empty name, and so `Subjective`.
    return typeNamed(problemModel.problemObj.blocks.types.value(block));
}

QStringList KWPracticeProblemViewModel::rightLetters() const
{
    QStringList letters;
    // One answer "AC" and two answers "A" and "C" both give the letters A and C.
    for (const ProblemItems& answer : rightAnswers.value(0))
        letters += charactersOf(plainText(answer));
    return letters;
}

bool KWPracticeProblemViewModel::isRightChoice(const QStringList& choices) const
{
    const QStringList right = rightLetters();
    // Joined and split again, the choices have the same one-character form as the right letters.
    const QStringList chosen = charactersOf(choices.join(QString()));
    if (right.isEmpty())
        return false;
    // For a multiple choice the order does not matter: with A and C right, C then A passes, but C
    // alone or A twice fails. Any other type must match letter by letter in order.
    return type == ProblemType::MultipleChoice ? std::ranges::is_permutation(chosen, right) : chosen == right;
}
