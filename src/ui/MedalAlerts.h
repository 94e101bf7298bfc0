#pragma once

namespace KWUtility {

/// Explains all seven medals.
void showMedalExplainAlert();
/// Explains the four score medals.
void showTitleMedalExplainAlert();
/// Explains the three progress medals.
void showBadgeMedalExplainAlert();

} // namespace KWUtility
