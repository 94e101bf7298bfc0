#include "practice/view/KWPracticeTopTitleView.h"

#include "View/Base/Layout.h"
#include "practice/view/KWLevelView.h"

KWPracticeTopTitleView::KWPracticeTopTitleView()
    : View(theme::white)
    , nameLabel(label(theme::title, 16, "xx题"))
    , levelView(new KWLevelView(5, 1))
{
    Label* difficultLabel = label(theme::secondary, 11, "难度");
    KW_NAME_VIEWS(nameLabel, difficultLabel, levelView);
    setBottomLineWithColor(theme::separator);
    row(this, {.margins = {theme::margin, 0, theme::margin, 0}},
        {flex(nameLabel), gap(23), difficultLabel, gap(5), levelView});
}

void KWPracticeTopTitleView::renderSubviewWithName(const QString& name, int difficultDegree)
{
    nameLabel->setText(name);
    // The star view takes a float, so a whole degree such as 3 is passed as 3.0.
    levelView->setCurrentNumber(float(difficultDegree));
}
