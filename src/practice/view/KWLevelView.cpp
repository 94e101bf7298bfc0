#include "practice/view/KWLevelView.h"

#include "View/Base/Layout.h"

KWLevelView::KWLevelView(int totalNumber, float currentNumber)
{
    for (int star = 0; star < totalNumber; ++star)
        starts.append(imageView());
    setCurrentNumber(currentNumber);
    row(this, {.spacing = 3}, LayoutItems(starts.begin(), starts.end()));
}

void KWLevelView::setCurrentNumber(float rating)
{
    for (int star = 0; star < starts.size(); ++star) {
        starts[star]->setImage(rating >= star + 1 ? "analytic_star_icon_yellow"
                               : rating > star    ? "leavel_halfstar_icon"
                                                  : "analytic_star_icon_gray");
    }
}
