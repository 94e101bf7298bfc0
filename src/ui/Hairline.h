#pragma once

#include "View/Base/View.h"
#include "ui/Theme.h"

/// A half-point rule across a column. It takes one point of room.
View* hairline(const QColor& color = theme::separator);
/// The same down a row; as high as the row unless it is given a height.
View* verticalHairline(const QColor& color = theme::separator);
