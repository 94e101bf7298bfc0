#pragma once

#include "ui/Button.h"

/// What the export, finish and history screens have in common.
namespace exportControls {

/// The white bar at the bottom of a screen, around its one button.
View* bottomBar(Button* button);
/// Hands the file to the desktop's application for it, or else offers to save a copy where the parent chooses.
void openInOtherApplication(const QString& filePath, QWidget* from);
/// Saves a copy where the parent chooses, for them to pass on.
void forward(const QString& filePath, QWidget* from);
/// Empty while no child is bound.
QString childName();

} // namespace exportControls
