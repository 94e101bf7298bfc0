#pragma once

#include <QSet>
#include <QString>

namespace demo {

/// The exams that were signed while the service ran, each as the child's id and the exam's:
/// `service.state<Signatures>()`.
struct Signatures {
    QSet<std::pair<QString, QString>> signedExams;
};

} // namespace demo
