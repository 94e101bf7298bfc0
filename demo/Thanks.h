#pragma once

#include <QHash>
#include <QSet>
#include <QString>

namespace demo {

/// Who thanked which teacher for what, each as the parent's user id and the comment's id:
/// `service.state<Thanks>()`.
struct Thanks {
    QHash<QString, QSet<std::pair<QString, QString>>> byTeacher;
};

} // namespace demo
