#pragma once

#include <QString>

namespace demo {

class School;

struct Pupil {
    const School* school = nullptr;
    /// The place in the school's `pupils()`.
    int index = 0;
    /// The place of the pupil's class in the school's `classes()`.
    int classIndex = 0;
    /// The service's "studentId".
    QString id;
    QString name;
    /// 学籍号
    QString rollNumber;
    /// 学号
    QString studentNumber;
    /// 准考证号
    QString testTicket;
};

} // namespace demo
