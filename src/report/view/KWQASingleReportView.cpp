/*
 * Stacks four titled cards and a row of two buttons on a scrolling page, and passes their presses
 * on as its own signals. Drawing is split in two: renderWithViewModel fills the banner, the
 * contrast card and the competence card, and updateWithViewModel fills the two cards on points won
 * and lost. The two calls touch different views, so the second can follow later without redrawing
 * the first part.
 */
#include "report/view/KWQASingleReportView.h"

#include "report/model/KWQASingleReportViewModel.h"
#include "report/view/KWQAReportCompetenceView.h"
#include "report/view/KWQAReportContrastView.h"
#include "report/view/KWQAReportGetAndLostPointView.h"
#include "report/view/KWQAReportLostPointAnalyticView.h"
#include "report/view/KWQAReportTitleView.h"
#include "ui/KWButton.h"

namespace {

// Both constants serve the layout and buttonStripe alike, so the stripe follows when either of
// them changes.
constexpr int buttonHeight = 44;
constexpr int gapAboveButtons = 10;

KWButton* pageButton(const QString& title)
{
    auto* button = new KWButton(KWButton::Style::Accent, title);
    button->setTitleFont(theme::font(15));
    // The height is fixed because buttonStripe counts on it when it works out where the buttons
    // lie.
    button->setFixedHeight(buttonHeight);
    return button;
}

} // namespace

KWQASingleReportView::KWQASingleReportView()
    : competenceView(new KWQAReportCompetenceView)
    , constrastView(new KWQAReportContrastView)
    , getAndLostPointView(new KWQAReportGetAndLostPointView)
    , lostPointView(new KWQAReportLostPointAnalyticView)
{
    ImageView* constrastImageView = imageView("analytic_title_contrast");
    ImageView* getAndLostPoinImageView = imageView("analytic_title_types");
    ImageView* competenceImageView = imageView("analytic_title_science");
    ImageView* lostpoinImageView = imageView("analytic_title_analytic");
    KWButton* analyticButton = pageButton("查看试题解析");
    KWButton* XButton = pageButton("X档案");
    KW_NAME_VIEWS(constrastView, getAndLostPointView, competenceView, lostPointView, constrastImageView,
                  getAndLostPoinImageView, competenceImageView, lostpoinImageView, analyticButton, XButton);
    // The button row has to stay last, directly above the page's bottom margin, since buttonStripe
    // measures from the bottom.
    setCards(53, {titled(constrastImageView, constrastView), titled(getAndLostPoinImageView, getAndLostPointView),
                  titled(competenceImageView, competenceView), titled(lostpoinImageView, lostPointView),
                  gap(gapAboveButtons), row({.spacing = 9, .justify = Align::Fill}, {analyticButton, XButton})});

    using Page = KWQASingleReportView;
    // Signals are connected to signals, so whoever shows the page listens to it alone and needs no
    // access to the cards.
    connect(constrastView, &KWQAReportContrastView::titleMedalImageViewDidPress, this,
            &Page::titleMedalImageViewDidPress);
    connect(constrastView, &KWQAReportContrastView::badgeMedalImageViewDidPress, this,
            &Page::badgeMedalImageViewDidPress);
    connect(competenceView, &KWQAReportCompetenceView::leftButtonDidPress, this, &Page::leftButtonDidPress);
    connect(competenceView, &KWQAReportCompetenceView::rightButtonDidPress, this, &Page::rightButtonDidPress);
    connect(analyticButton, &Button::clicked, this, &Page::analyticButtonDidPress);
    connect(XButton, &Button::clicked, this, &Page::XButtonDidPress);
}

void KWQASingleReportView::renderWithViewModel(const KWQASingleReportViewModel& viewModel)
{
    titleView->renderViewWithTitle(viewModel.name);
    constrastView->renderViewWithViewModel(viewModel);
    competenceView->renderViewWithViewModel(viewModel);
}

void KWQASingleReportView::updateWithViewModel(const KWQASingleReportViewModel& viewModel)
{
    getAndLostPointView->renderViewWithViewModel(viewModel);
    lostPointView->renderViewWithViewModel(viewModel);
}

KWSection KWQASingleReportView::buttonStripe(const QImage& page)
{
    // Covers the gap above the buttons as well as the buttons, 10 + 44 = 54. In a picture 1000
    // high the stripe starts at 1000 - 20 - 54 = 926. The height is taken in device-independent
    // units, like the layout constants, so a picture of 2000 pixels at a ratio of 2 gives the same
    // result.
    constexpr int height = gapAboveButtons + buttonHeight;
    return {.y = page.deviceIndependentSize().height() - bottomMargin - height, .height = height};
}
