#pragma once

#include "demo/school/Pupil.h"

#include <QMap>
#include <QStringList>

namespace demo {

/// The numbers by which the service knows pupils: those from their schools, and those that parents have added.
class Identities {
public:
    enum Type { TestTicket = 1, RollNumber = 2, StudentNumber = 3 };

    QStringList of(const Pupil& pupil, int type) const;
    void add(const Pupil& pupil, int type, const QString& number) { added[{pupil.id, type}].append(number); }

private:
    QMap<std::pair<QString, int>, QStringList> added;
};

} // namespace demo
