#pragma once

#include "platform/Json.h"

/// The points that the child lost in one exam paper, by how hard the grade found the questions.
struct LostPoints {
    double simple = 0;
    double middle = 0;
    double hard = 0;

    /// From a paper's "questionStats".
    static LostPoints fromQuestionStats(const Json& questionStats);
};
