/*
 * Shows the introduction as pages in a pager, under one shared row of dots, a next button and a
 * skip button. The pager's scroll offset is the only record of the current page: showProgress
 * redraws the dots and buttons from it at each scroll, and advance reads it to choose between the
 * next page and leaving. Skipping, going back and the last page's button all end in dismiss.
 */
#include "launch/KWTutorialView.h"

#include "ui/Pager.h"

namespace {

struct Page {
    const char* picture;
    const char* title;
    const char* text;
};

constexpr Page pages[] = {
    {"tutorial_scores", "考试成绩，随时掌握", "各科分数与排名变化一目了然"},
    {"tutorial_reports", "专属报告，看懂强弱", "失分在哪里，优势在哪里，逐科分析"},
    {"tutorial_practice", "对症练习，稳步提分", "错题本与针对练习，陪孩子一起进步"},
};
constexpr int lastPage = std::size(pages) - 1;
constexpr QColor paper{255, 251, 240};
constexpr int dotSize = 8;

/// Where things lie in a window of the phone's height. A lower window takes the room first from above the picture,
/// down to what keeps it clear of the skip button, and then from below the dots and the button.
constexpr int pictureTop = 96;
// The skip button starts at the status bar's height and is 44 high, so this is its lower edge.
constexpr int lowestPictureTop = theme::statusBarHeight + 44;
constexpr int dotsBottom = 126;
constexpr int buttonBottom = 54;

QWidget* pageView(const Page& page, View* topGap)
{
    return box(column({.align = Align::Center},
                      {topGap, imageView(page.picture), gap(34), boldLabel(theme::heading, 24, page.title), gap(12),
                       label(theme::secondary, 15, page.text), stretch()}));
}

} // namespace

KWTutorialView::KWTutorialView()
    : View(paper)
    , pager(new Pager)
    , nextButton(filledButton({}, 16, theme::primary, theme::primaryPressed, 22))
    , skipButton(textButton("跳过", theme::detail, 14))
{
    KW_NAME_VIEWS(pager, nextButton, skipButton);
    QWidgetList pageViews;
    LayoutItems dotItems;
    for (const Page& page : pages) {
        topGaps.append(new View);
        topGaps.last()->setFixedHeight(pictureTop);
        pageViews.append(pageView(page, topGaps.last()));
        dots.append(new View(theme::clear, dotSize / 2));
        dotItems.push_back(withSize(dots.last(), dotSize, dotSize));
    }
    pager->setPages(pageViews);

    fill(this, pager);
    pin(this, withSize(skipButton, 64, 44), {.top = theme::statusBarHeight, .right = 4});
    dotRow = box(row({.spacing = 9}, dotItems));
    placeForHeight(theme::screenHeight);
    showProgress();

    connect(pager, &Pager::scrolled, this, &KWTutorialView::showProgress);
    onTap(nextButton, [this] { advance(); });
    onTap(skipButton, [this] { dismiss(); });
}

void KWTutorialView::resizeEvent(QResizeEvent* event)
{
    placeForHeight(height());
    View::resizeEvent(event);
}

void KWTutorialView::placeForHeight(int windowHeight)
{
    const int shortfall = std::max(0, theme::screenHeight - windowHeight);
    const int fromTop = std::min(shortfall, pictureTop - lowestPictureTop);
    const int fromBottom = shortfall - fromTop;
    for (View* topGap : topGaps)
        topGap->setFixedHeight(pictureTop - fromTop);
    // Of what is taken from below, the button gives up two fifths and the dots three, down to 16
    // from the edge for the button and 14 above its 44 for the dots. With fromBottom at 50 the
    // button lies at 34 and the dots at 96; at 100 they stop at 16 and 74.
    const int button = std::max(16, buttonBottom - fromBottom * 2 / 5);
    pin(this, withSize(nextButton, 190, 44), {.bottom = button});
    pin(this, dotRow, {.bottom = std::max(button + 44 + 14, dotsBottom - fromBottom * 3 / 5)});
}

bool KWTutorialView::handleBack()
{
    dismiss();
    return true;
}

int KWTutorialView::pageInView() const
{
    // Rounding changes the page halfway through a swipe, so 0.6 of a width counts as page 1; the
    // clamp keeps an offset beyond either end a valid index into dots.
    return std::clamp(qRound(qreal(pager->contentOffset()) / theme::screenWidth), 0, lastPage);
}

void KWTutorialView::showProgress()
{
    const int current = pageInView();
    for (int page = 0; page <= lastPage; ++page)
        dots[page]->setBackgroundColor(theme::withAlpha(theme::primary, page == current ? 1 : 0.3));
    nextButton->setTitle(current == lastPage ? "立即体验" : "下一页");
    skipButton->setVisible(current != lastPage);
}

void KWTutorialView::advance()
{
    if (pageInView() == lastPage)
        dismiss();
    else
        pager->scrollToPage(pageInView() + 1);
}

void KWTutorialView::dismiss()
{
    // Taps pass through to what lies beneath during the fade, so the buttons here cannot be
    // pressed again.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    fadeOut(this, [this] { deleteLater(); });
}
