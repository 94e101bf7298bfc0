/*
 * Passes a list of views through the virtual arrange() to fill(), so a subclass can change the
 * arrangement without touching how views are replaced.
 */
#include "View/Base/KWStackView.h"

// A column starts at the top rather than sharing out its height.
KWStackView::KWStackView(Qt::Orientation orientation, int space)
    : KWStackView(orientation,
                  {.spacing = space, .justify = orientation == Qt::Horizontal ? Align::Fill : Align::Start})
{
}

KWStackView::KWStackView(Qt::Orientation orientation, const StackOptions& options)
    : orientation(orientation)
    , options(options)
{
}

void KWStackView::setContainViews(const QWidgetList& views)
{
    m_containViews = views;
    fill(this, arrange(LayoutItems(views.begin(), views.end())));
}

LayoutItem KWStackView::arrange(LayoutItems views) const
{
    return orientation == Qt::Horizontal ? row(options, std::move(views)) : column(options, std::move(views));
}
