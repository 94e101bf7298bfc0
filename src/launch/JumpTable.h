#pragma once

#include "app/Routes.h"

/// A new screen for the mode and data of a notification or of the launch advertisement; null when they lead nowhere.
KWViewController* screenForJump(Routes::JumpSource source, int mode, const QString& data);
