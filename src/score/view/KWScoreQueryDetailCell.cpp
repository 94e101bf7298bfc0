/*
 * Builds one row from a subject's figures: subject over score at the left, then two medals, then
 * the two averages. All the content is set in the constructor, and the labels and pictures are
 * public so that the owner can attach taps to them. The school's settings decide here only how the
 * averages read.
 */
#include "score/view/KWScoreQueryDetailCell.h"

#include "app/KWUtility.h"
#include "platform/Format.h"
#include "score/model/ScoreFigures.h"

namespace {

// Where the medals begin, counted from the row's left edge: 127 on a screen 360 wide. The row
// starts at the margin, so the left label is made narrower by that margin.
constexpr int medalColumn = theme::screenWidth * 127 / 360;
constexpr int medalSize = 24;

RichLabel* twoLines(const QString& text, int size)
{
    return new RichLabel({.color = theme::secondary, .size = size, .lineSpacing = 10, .maxRows = 2},
                         RichText().text(text));
}

QString averagesText(const KWSubjectScoreModel& model, const KWSchoolConfigModel& school)
{
    const auto average = [](figures::Number value) {
        return format::fill("%@", KWUtility::numberWithFloat(figures::floatValue(value)));
    };
    return format::fill("班级平均分   %@\n年级平均分   %@", school.classAvgText(average(model.classAvg)),
                        school.gradeAvgText(average(model.gradeAvg)));
}

} // namespace

// A missing grade rank is passed on as 0.
KWScoreQueryDetailCell::KWScoreQueryDetailCell(const KWSubjectScoreModel& model, const KWSchoolConfigModel& school)
    : leftLabel(twoLines(format::fill("%@\n%@", model.subject, model.realScore), 13))
    , rightLabel(twoLines(averagesText(model, school), 11))
    , titleImageView(imageView(KWUtility::getScoreMedalImage(model.gradeRankPersent.value_or(0))))
    , badgeImageView(imageView(KWUtility::getProgressMedalImage(int(model.classRankChange))))
    , medalTapAreaView(new View)
{
    KW_NAME_VIEWS(leftLabel, rightLabel, titleImageView, badgeImageView, medalTapAreaView);
    setSeparatorInsets(theme::margin, theme::margin);
    row(this, {.margins = {theme::margin, 0, 0, 0}},
        {withWidth(leftLabel, medalColumn - theme::margin), withSize(titleImageView, medalSize, medalSize), gap(10),
         withSize(badgeImageView, medalSize, medalSize), stretch(), withWidth(rightLabel, 104)});
    medalTapAreaView->hide();
    // The medals and their gap take 24 + 10 + 24 = 58, so an area of 70 that starts 5 before them
    // also reaches 7 past them.
    pin(this, withSize(medalTapAreaView, 70, 64), {.left = medalColumn - 5});
}
