#pragma once

/// The first-use guide that leads from the improvement tab to the self-practice list.
namespace practiceGuide {

/// Whether a child is bound and the account has yet to see the guide.
bool isDue();
void markAsSeen();

} // namespace practiceGuide
