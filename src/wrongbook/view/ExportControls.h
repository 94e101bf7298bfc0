#pragma once

#include "ui/Button.h"

/// What the export, finish and history screens have in common.
namespace exportControls {

/// The white bar at the bottom of a screen, around its one button.
View* bottomBar(Button* button);
/// Hands the file to the desktop, or says that no application takes it.
void openInOtherApplication(const QString& filePath);
/// Empty while no child is bound.
QString childName();

} // namespace exportControls
