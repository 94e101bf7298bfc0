/*
 * Ties the alert about hidden figures to the views that show them. Setting or removing the tap
 * also makes the surrounding sections reconsider whether they still have something to show.
 */
#include "score/view/HiddenFigures.h"

#include "score/model/KWSchoolConfigModel.h"
#include "score/view/FiguresSection.h"
#include "ui/Gestures.h"
#include "ui/KWAlertView.h"

namespace hiddenFigures {

void showWhy(Kind kind)
{
    // The settings are read at the time of the tap, not when the view was set up.
    const KWSchoolConfigModel school = KWSchoolConfigModel::current();
    showAlert({.title = "隐藏说明",
               .text = kind == Kind::Rank ? school.whyRanksHiddenText() : school.whyAveragesHiddenText(),
               .confirmTitle = "我知道了"});
}

void explainOnTap(QWidget* view, bool isHidden, Kind kind)
{
    if (isHidden)
        onPress(view, [kind] { showWhy(kind); });
    else
        removeTap(view);
    // This runs in both cases, because a figure that returns can bring back a section that was
    // left out.
    FiguresSection::contentChanged(view);
}

void explainOnTap(QWidget* view, const QString& text, Kind kind)
{
    explainOnTap(view, text.contains(KWSchoolConfigModel::hiddenText), kind);
}

} // namespace hiddenFigures
