#pragma once

#include <QStringList>

/// A teacher of the current child's class.
struct KWClassTeacher {
    /// What stands before "老师".
    QString role;
    QString name;
};

/// The account's children and the current child's teachers.
struct KWChildsSelection {
    QStringList childsNameArr;
    /// In the order of the names; empty while the list is not the service's.
    QStringList childsIdArr;
    QList<KWClassTeacher> teacherArr;
};
