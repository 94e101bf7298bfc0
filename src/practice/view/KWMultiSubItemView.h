#pragma once

#include "practice/model/KWPracticeProblemViewModel.h"
#include "ui/Pager.h"

/// The sub-questions of a problem, one to a page. Only its owner turns the pages.
class KWMultiSubItemView : public View {
    Q_OBJECT
public:
    explicit KWMultiSubItemView(const KWPracticeProblemViewModel& problem);

    void scrollToPageWithIndex(int index) { swipeView->scrollToPage(index); }

    Pager* const swipeView;
};
