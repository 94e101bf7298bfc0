#pragma once

#include "practice/model/KWPracticeProblemItem.h"
#include "ui/RichTextLayout.h"

namespace KWPracticeViewUtil {

/// The look of stems, options and teaching texts.
inline constexpr RichTextStyle problemStyle{.color = theme::title, .size = 14, .lineSpacing = 6};

/// The items as one text. Pictures have their final size at once, no wider than the screen's margins and the
/// label's `headIndent` leave room for, and fill in when they arrive.
RichText layoutContent(const ProblemItems& content, int headIndent = 0);

} // namespace KWPracticeViewUtil
