#include "ui/SegmentedControl.h"

#include <QPainter>

using namespace std::chrono_literals;

const SegmentedControl::Style SegmentedControl::navigationBarStyle{
    .fontSize = 17, .titleColor = theme::hint, .selectedColor = theme::title, .indicatorColor = theme::primary};

SegmentedControl::SegmentedControl(const Style& style, const QStringList& titles)
    : ScrollView(Qt::Horizontal)
    , style(style)
{
    setFixedHeight(45);
    setShowsScrollIndicator(false);
    connect(this, &ScrollView::scrolled, this, qOverload<>(&QWidget::update));
    setTitles(titles);
}

void SegmentedControl::setTitles(const QStringList& titles)
{
    // Labels are kept where possible: titles may change in answer to a tap on one of them.
    while (segments.size() > titles.size()) {
        segments.last()->hide();
        segments.takeLast()->deleteLater();
    }
    while (segments.size() < titles.size()) {
        Label* segment = centeredLabel(style.titleColor, style.fontSize);
        segment->setParent(contentView);
        segment->setCursor(Qt::PointingHandCursor);
        segment->show();
        onTap(segment, [this, index = int(segments.size())] { segmentTapped(index); });
        segments.append(segment);
    }
    for (qsizetype index = 0; index < titles.size(); ++index)
        segments[index]->setText(titles[index]);
    setSelectedIndex(m_selectedIndex);
}

QStringList SegmentedControl::titles() const
{
    QStringList titles;
    for (const Label* segment : segments)
        titles << segment->text();
    return titles;
}

void SegmentedControl::setSelectedIndex(int index, bool animated)
{
    previousIndex = std::exchange(m_selectedIndex, index >= 0 && index < segments.size() ? index : 0);
    if (segments.isEmpty())
        return update();

    for (Label* segment : segments)
        segment->setTextColor(segment == segments[m_selectedIndex] ? style.selectedColor : style.titleColor);
    setContentOffset(segmentRect(m_selectedIndex).center().x() - width() / 2, animated);
    sliding.start(animated ? 200ms : 0ms, [this](qreal progress) {
        slidShare = progress;
        update();
    });
}

void SegmentedControl::segmentTapped(int index)
{
    if (index == m_selectedIndex)
        return;
    setSelectedIndex(index, true);
    emit indexChanged(index);
}

QRect SegmentedControl::segmentRect(int index) const
{
    const int equalShare = (width() - 2 * style.margin) / int(segments.size());
    QRect rect(style.margin, 0, 0, height());
    for (const Label* segment : segments.mid(0, index + 1)) {
        rect.translate(rect.width(), 0);
        rect.setWidth(style.titleInset ? segment->sizeHint().width() + 2 * *style.titleInset : equalShare);
    }
    return rect;
}

QRectF SegmentedControl::indicatorRect(int index) const
{
    const QRectF segment = segmentRect(index);
    const qreal length =
        style.indicatorFillsSegment ? segment.width() : segments.value(index, segments.last())->sizeHint().width();
    return {segment.center().x() - length / 2, height() - style.indicatorHeight, length, style.indicatorHeight};
}

int SegmentedControl::measureContent(int) const
{
    return segments.isEmpty() ? 0 : segmentRect(int(segments.size()) - 1).right() + 1 + style.margin;
}

void SegmentedControl::layoutContent(bool sizesChanged)
{
    ScrollView::layoutContent(sizesChanged);
    for (int index = 0; sizesChanged && index < segments.size(); ++index)
        segments[index]->setGeometry(segmentRect(index));
}

void SegmentedControl::paintEvent(QPaintEvent* event)
{
    ScrollView::paintEvent(event);
    if (segments.isEmpty())
        return;
    const QRectF from = indicatorRect(previousIndex);
    const QRectF to = indicatorRect(m_selectedIndex);
    QPainter painter(this);
    painter.fillRect(QRectF(std::lerp(from.x(), to.x(), slidShare) - contentOffset(), to.y(),
                            std::lerp(from.width(), to.width(), slidShare), to.height()),
                     style.indicatorColor);
}

void SegmentedControl::resizeEvent(QResizeEvent*)
{
    setSelectedIndex(m_selectedIndex);
}
