#pragma once

#include <QtGlobal>

/// What every stored record has besides its fields.
struct ModelObject {
    /// The row id; 0 until the record has been stored or read.
    qint64 Id = 0;
};
