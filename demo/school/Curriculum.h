#pragma once

#include <QString>

#include <vector>

namespace demo {

enum class Stage { Junior, Senior };

struct KnowledgePoint {
    int id = 0;
    QString name;
    /// How likely the entrance exam is to ask for it, from 0 to 1.
    double chance = 0;
    /// The points that it is expected to carry there.
    double score = 0;
};

/// A run of like questions in a paper.
struct Section {
    const char* type;
    int count;
    int marksEach;
    /// Answered with a letter, and either right or wrong.
    bool isObjective = false;
};

struct Subject {
    /// The service's subject code, from 1 "语文" to 9 "地理".
    int code = 0;
    QString name;
    std::vector<Section> sections;
    std::vector<KnowledgePoint> knowledgePoints;
};

/// What is taught at that stage, in the order of the subject codes.
const std::vector<Subject>& curriculum(Stage stage);

} // namespace demo
