#pragma once

#include "app/KWTableItem.h"

/// The parents' usual questions as `text`, each with its answer as `detailText`.
QList<KWTableItem> commonProblems();
