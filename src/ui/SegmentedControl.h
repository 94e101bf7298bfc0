#pragma once

#include "ui/Label.h"
#include "ui/ScrollView.h"

/// A row of titles, one of them selected and underlined. A row longer than the control fades out at the edge beyond
/// which more segments lie, and scrolls by drag, wheel and touchpad, and by a click on that edge's hint.
/// Tab gives the control the focus, shown as a ring around the selected segment; Left and Right then select the
/// segment beside it as a tap would.
class SegmentedControl : public ScrollView {
    Q_OBJECT

public:
    struct Style {
        int fontSize = 15;
        QColor titleColor = theme::detail;
        QColor selectedColor = theme::accent;
        QColor indicatorColor = theme::accent;
        qreal indicatorHeight = 1.5;
        /// Whether the stripe is as wide as the segment instead of its title.
        bool indicatorFillsSegment = false;
        /// With room on either side of each title, segments are as wide as their titles need and the row scrolls.
        /// Without, they share the width equally.
        std::optional<int> titleInset;
        /// Room before the first segment and after the last.
        int margin = 0;
    };
    /// For a control that takes the title's place in the navigation bar.
    static const Style navigationBarStyle;

    explicit SegmentedControl(const Style& style, const QStringList& titles = {});

    /// The selection stays where there is still a segment for it. A title with a stand-in in `untilKnown` (one that is
    /// not empty) says that there is nothing, as a count of 0 does: while the control's data is on its way, or after
    /// its load failed (see `loading`), the stand-in, which claims nothing, takes its place.
    void setTitles(const QStringList& titles, const QStringList& untilKnown = {});
    QStringList titles() const;
    int selectedIndex() const { return m_selectedIndex; }
    /// Sends no signal.
    void setSelectedIndex(int index, bool animated = false);

signals:
    /// The user has tapped a segment other than the selected one.
    void indexChanged(int index);

protected:
    int measureContent(int breadth) const override;
    void layoutContent(bool sizesChanged) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class MoreHint;

    void segmentTapped(int index);
    /// Scrolls towards the edge by one segment.
    void revealSegmentBeyond(Qt::Edge edge);
    QRect segmentRect(int index) const;
    QRectF indicatorRect(int index) const;

    Style style;
    QList<Label*> segments;
    /// Over the edges beyond which more segments lie.
    MoreHint* moreBeforeHint;
    MoreHint* moreAfterHint;
    int m_selectedIndex = 0;
    /// The stripe slides from under this segment; `slidShare` is how far it has come.
    int previousIndex = 0;
    qreal slidShare = 1;
    Animation sliding;
};
