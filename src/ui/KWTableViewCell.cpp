#include "ui/KWTableViewCell.h"

#include "ui/BadgeView.h"

KWTableViewCell::KWTableViewCell()
    : View(theme::white)
    , separators(new View(this))
{
    separators->setAttribute(Qt::WA_TransparentForMouseEvents);
}

KWTableViewCell::KWTableViewCell(const QString& text, const QString& detailText, const Image& icon)
    : KWTableViewCell()
{
    textLabel()->setText(text);
    detailTextLabel()->setText(detailText);
    if (!icon.isNull())
        iconView()->setImage(icon);
}

void KWTableViewCell::buildStandardViews()
{
    if (m_textLabel)
        return;
    m_iconView = imageView();
    m_textLabel = label(theme::title, 16);
    m_detailTextLabel = label(theme::detail, 16);
    newBadge = new BadgeView;
    KW_NAME_VIEWS(m_iconView, m_textLabel, m_detailTextLabel, newBadge);
    m_iconView->hide();
    newBadge->hide();
    cover(this,
          row({.margins = {15, 0, 10, 0}}, {padded(m_iconView, {0, 0, 14, 0}), m_textLabel,
                                            padded(newBadge, {6, 0, 0, 8}), gap(10), stretch(), m_detailTextLabel}));
}

ImageView* KWTableViewCell::iconView()
{
    buildStandardViews();
    m_iconView->show();
    return m_iconView;
}

Label* KWTableViewCell::textLabel()
{
    buildStandardViews();
    return m_textLabel;
}

Label* KWTableViewCell::detailTextLabel()
{
    buildStandardViews();
    return m_detailTextLabel;
}

void KWTableViewCell::setShowsNewBadge(bool shows)
{
    buildStandardViews();
    newBadge->setVisible(shows);
}

void KWTableViewCell::setAccessoryView(QWidget* view)
{
    removeView(std::exchange(accessoryView, view));
    if (view) {
        view->setParent(this);
        view->show();
    }
    setContentsMargins(0, 0, view ? naturalWidth(view) + theme::margin : 0, 0);
    placeFittings();
}

void KWTableViewCell::showDisclosureIndicator()
{
    setAccessoryView(imageView("list_icon_more_default"));
}

void KWTableViewCell::setHighlighted(bool highlighted)
{
    isHighlighted = highlighted && highlightsWhenPressed;
    update();
}

QColor KWTableViewCell::fillColor() const
{
    return isHighlighted ? theme::separator : backgroundColor();
}

void KWTableViewCell::resizeEvent(QResizeEvent*)
{
    placeFittings();
}

void KWTableViewCell::placeFittings()
{
    separators->setGeometry(rect());
    separators->raise();
    if (accessoryView) {
        const int accessoryWidth = naturalWidth(accessoryView);
        const int accessoryHeight = naturalHeight(accessoryView, accessoryWidth);
        accessoryView->setGeometry(width() - theme::margin - accessoryWidth, (height() - accessoryHeight) / 2,
                                   accessoryWidth, accessoryHeight);
    }
}

KWTableViewCell* cellWith(LayoutItem content)
{
    auto* cell = new KWTableViewCell;
    fill(cell, std::move(content));
    return cell;
}
