#pragma once

#include "View/Base/Layout.h"

/// A square in the slice's colour beside the first line of a small title, which wraps.
LayoutItem legendRow(const QColor& color, const QString& title);
