#pragma once

#include <QStringList>

#include <optional>

enum class AnswerType { Unknown = 0, Pictures = 1, Texts = 2 };

/// What the service says of a question, whether it is listed with its paper or in the wrong-question book.
struct QuestionFacts {
    /// Full marks.
    std::optional<double> score;
    /// The child's points.
    std::optional<double> realScore;
    /// The question as cut from the paper; empty while the school has not uploaded that.
    QString picture;

    AnswerType type = AnswerType::Unknown;
    /// The correct answer, where answers are texts.
    QString answer;
    /// The addresses of top students' answers joined by ",", where answers are pictures.
    QString xbAnswer;
    /// The child's answer: a text or an address.
    QString myAnswer;

    // For the class and the grade: how many sat the question, the sum of their points, and how many got full marks.
    std::optional<double> classNum;
    std::optional<double> classScore;
    std::optional<double> classManfen;
    std::optional<double> gradeNum;
    std::optional<double> gradeScore;
    std::optional<double> gradeManfen;

    QStringList topAnswers() const { return xbAnswer.split(',', Qt::SkipEmptyParts); }
};

/// What the question views draw.
struct QuestionContent : QuestionFacts {
    QString title;
    bool isWrong = false;
};
