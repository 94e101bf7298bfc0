/*
 * Builds the home page as one table: the exam's figures and the button sit in the table's header,
 * the banner in its footer, and the fixed rows between them lead to other screens. The constructor
 * creates the labels and the button first, since makeHeaderView and makeFooterView lay out what
 * already exists. From then on renderViewWithModel changes only what those views show, so it can
 * run again for each new exam. Taps on the button, the rows and the banner leave as signals for
 * the owner to act on.
 */
#include "score/view/KWStudentStatusView.h"

#include "platform/Format.h"
#include "score/model/KWSchoolConfigModel.h"
#include "score/model/ScoreSheet.h"
#include "score/view/HiddenFigures.h"
#include "ui/Hairline.h"

namespace {

struct Entrance {
    const char* icon;
    const char* title;
    const char* text;
};

// The order must match the enum Row in the header: an entry's index is the row number that
// makeCell receives and that a tap emits, so entry 0 is ReportRow and entry 1 is StudyGuideRow.
constexpr Entrance entrances[]{
    {"studentStatus_list_icon_report", "分析报告", "权威考试分析，深度了解孩子成绩"},
    {"studentStatus_list_icon_learn", "学习指导", "Quillmark辅导您指导孩子学习"},
};

class KWStudentStatusViewCell : public KWTableViewCell {
public:
    explicit KWStudentStatusViewCell(const Entrance& entrance)
    {
        ImageView* titleImageView = imageView(entrance.icon);
        Label* titleLabel = label(theme::heading, 15, entrance.title);
        Label* contentLabel = label(theme::body, 12, entrance.text);
        ImageView* forwardImageView = imageView("list_icon_more_default");
        KW_NAME_VIEWS(titleImageView, titleLabel, contentLabel, forwardImageView);
        row(this, {.margins = {theme::margin, 0, theme::margin, 0}, .spacing = 15},
            {titleImageView, flex(column({.spacing = 10}, {titleLabel, contentLabel})), forwardImageView});
        setBottomLineWithColor(theme::border, 0.5, theme::margin);
    }
};

LayoutItem figureColumn(const Image& icon, const QString& title, const QColor& titleColor, Label* value)
{
    return flex(
        column({.align = Align::Center}, {imageView(icon), gap(15), label(titleColor, 12, title), gap(10), value}));
}

// Size and text change together because the same label holds now a figure, now a message: without
// the new size, the 13-point request for patience would appear in the 50 points of a score.
void restyle(Label* label, const QString& text, int size)
{
    label->setFont(theme::font(size));
    label->setText(text);
}

} // namespace

KWStudentStatusView::KWStudentStatusView()
    : View(theme::white)
    , footerImageView(new RemoteImageView("home_banner", ImageView::ContentMode::AspectFill))
    , titleLabel(centeredLabel(theme::heading, 14))
    , scoreLabel(centeredLabel(theme::accent, 50))
    , leftContentLabel(boldLabel(theme::heading, 15))
    , centerContentLabel(boldLabel(theme::heading, 15))
    , rightContentLabel(boldLabel(theme::heading, 15))
    , examButton(new KWYellowButton("更多考试动态"))
    , tableView(new KWTableView)
{
    KW_NAME_VIEWS(footerImageView, titleLabel, scoreLabel, leftContentLabel, centerContentLabel, rightContentLabel,
                  examButton, tableView);
    examButton->setTitleFont(theme::font(14));
    // The disabled colours show whenever renderViewWithModel gets no exam, as it then turns the
    // button off.
    examButton->setBackgroundColor(theme::fieldBorder, Button::Disabled);
    examButton->setTitleColor(theme::placeholder, Button::Disabled);
    // Half of the height of 35 that makeHeaderView gives the button, so that its ends are round;
    // the two numbers must change together.
    examButton->setCornerRadius(17.5);
    onTap(examButton, [this] { emit examButtonDidPress(); });
    onPress(footerImageView, [this] { emit bannerDidPress(); });

    tableView->setBackgroundColor(theme::white);
    tableView->setShowsSeparators(false);
    tableView->setTableHeaderView(makeHeaderView());
    tableView->setTableFooterView(makeFooterView());
    tableView->setSections({{.rowCount = int(std::size(entrances)),
                             .cell = [this](int row) { return makeCell(row); },
                             .rowHeight = 70,
                             .didSelect = [this](int row) { emit tableViewDidSelectWithIndexPath(row); }}});
    fill(this, tableView);
}

View* KWStudentStatusView::makeHeaderView()
{
    View* headerView = box(column({
        withHeight(column({.spacing = 10, .justify = Align::Center}, {titleLabel, scoreLabel}), 128),
        row({figureColumn("studentStatus_icon_strong", "优势学科", theme::body, leftContentLabel),
             verticalHairline(theme::border),
             figureColumn("studentStatus_icon_low", "劣势学科", theme::heading, centerContentLabel),
             verticalHairline(theme::border),
             figureColumn("studentStatus_icon_achievement", "超过年级人数", theme::heading, rightContentLabel)}),
        padded(withHeight(examButton, 35), {theme::margin, 20, theme::margin, 0}),
    }));
    KW_NAME_VIEWS(headerView);
    // The title and the score take 128 and the button takes 35 with 20 above it, which leaves 102
    // of the 285 for the row of three figures. A change to one part has to be made up here.
    headerView->setFixedHeight(285);
    headerView->setBottomLineWithColor(theme::separator);
    return headerView;
}

View* KWStudentStatusView::makeFooterView()
{
    // The built-in banner decides the size once, so that the page stays still when another one arrives.
    const QSize banner = footerImageView->image().size();
    const int width = theme::screenWidth - 2 * theme::margin;
    footerImageView->setCornerRadius(8);
    // The height follows the picture's proportions. The product comes before the division because
    // these are integers: a picture of 700 by 200 at a width of 350 gets 200 * 350 / 700 = 100,
    // whereas 200 / 700 first would give 0. The built-in picture must have a width, as it is the
    // divisor.
    return box(padded(withHeight(footerImageView, banner.height() * width / banner.width()),
                      {theme::margin, theme::margin, theme::margin, theme::margin}));
}

KWTableViewCell* KWStudentStatusView::makeCell(int row)
{
    auto* cell = new KWStudentStatusViewCell(entrances[row]);
    // Sent before the cell is returned, so a directly connected receiver can still change the cell
    // before the table gets it.
    emit updateBadgeViewForCell(cell);
    return cell;
}

// The labels keep what the last call left in them, so both branches have to set the text of every
// label, and the font of the title and the score.
void KWStudentStatusView::renderViewWithModel(const std::optional<KWExamModel>& exam)
{
    examButton->setEnabled(exam.has_value());
    scoreLabel->setTextColor(exam ? theme::accent : theme::body);
    if (!exam) {
        restyle(titleLabel, "暂无数据", 18);
        restyle(scoreLabel, "请耐心等待学校发布成绩", 13);
        for (Label* value : {leftContentLabel, centerContentLabel, rightContentLabel})
            value->setText("暂无");
        // The label is the same for all exams, so its explanation is switched in both cases;
        // otherwise one turned on for an earlier exam with a hidden rank would stay behind "暂无".
        hiddenFigures::explainOnTap(rightContentLabel, false);
        return;
    }
    restyle(titleLabel, scoreSheet::examTitle(*exam), 14);
    restyle(scoreLabel, format::number(exam->realScore), 50);
    leftContentLabel->setText(exam->advantageSubject);
    centerContentLabel->setText(exam->disAdvantageSubject);
    // Fetched at each call, so a changed setting takes effect with the next rendering. The text
    // and the explanation below use this one object and so cannot disagree.
    const KWSchoolConfigModel school = KWSchoolConfigModel::current();
    rightContentLabel->setText(school.gradeRankText(scoreSheet::shareText(exam->gradeDefeatPercent)));
    hiddenFigures::explainOnTap(rightContentLabel, !school.isShowGradeRank);
}
