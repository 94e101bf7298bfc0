#pragma once

#include "support/Testing.h"

/// Matches a text that holds this part.
MATCHER_P(Says, part, "")
{
    return arg.contains(QString(part));
}

MATCHER_P(BeginsWith, part, "")
{
    return arg.startsWith(QString(part));
}

MATCHER_P(ClosesWith, part, "")
{
    return arg.endsWith(QString(part));
}
