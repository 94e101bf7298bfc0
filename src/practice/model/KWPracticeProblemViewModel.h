#pragma once

#include "practice/model/KWPracticeProblemAnalysisModel.h"
#include "practice/model/KWPracticeProblemModel.h"

enum class ProblemType { SingleChoice = 1, MultipleChoice, Subjective, SeveralChoices };

/// The options of a choice in the order of their letters. Each begins with a label of the form " A: ".
using ProblemOptions = QList<ProblemItems>;

/// One problem as the screens draw it.
struct KWPracticeProblemViewModel {
    void setProblemModel(const KWPracticeProblemModel& problem);
    void setAnalysisModel(const KWPracticeProblemAnalysisModel& analysis);

    /// Whether the name is that of a single or a multiple choice.
    static bool isChoiceName(const QString& typeName);
    /// Whether the problem is one choice, which is marked on the device.
    bool isChoice() const { return type == ProblemType::SingleChoice || type == ProblemType::MultipleChoice; }
    ProblemType typeOfBlock(qsizetype block) const;
    /// The first block's right answers, one character to an entry.
    QStringList rightLetters() const;
    /// Whether exactly the right options were chosen. False while no right answer is known.
    bool isRightChoice(const QStringList& choices) const;

    KWPracticeProblemModel problemModel;
    KWPracticeProblemAnalysisModel analysisModel;

    // From the problem
    QString knowledgeName;
    int difficultDegree = 0;
    ProblemType type = ProblemType::Subjective;
    /// The main stem and, unless the problem is several choices, the stems of its blocks.
    ProblemItems stem;
    /// Those of the first block.
    ProblemOptions options;
    QList<ProblemItems> subStems;
    QList<ProblemOptions> subOptions;

    // From the analysis
    QList<KWProblemObjKnowledge> knowledges;
    QList<ProblemItems> explanations;
    QList<ProblemItems> solutions;
    ProblemItems comment;
    QList<KWProblemObjReference> references;
    QList<QList<ProblemItems>> rightAnswers;
    float score = 0;
};
